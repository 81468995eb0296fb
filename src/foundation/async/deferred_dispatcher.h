#pragma once

#include <QScopeGuard>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/async/async_events.h"
#include "foundation/async/promise.h"
#include "foundation/utils/unprocessed.h"
#include "platform/runtime/clock.h"
#include "platform/signals/owner.h"
#include "platform/signals/signal.h"

namespace oblanto {

enum class DispatcherState { WAITING = 1, RESOLVED = 2, REJECTED = 4, RESOLVING = 8, REJECTING = 16 };

/// Turns the events of one operation into one promise. The first event settles it, and after that it hears
/// nothing more. A processor turns an event into the value or the fault; one that throws rejects. An event
/// has one processor, whatever its roles: naming it again, in any role, replaces the processor for all of
/// them. A processor that cannot serve one of its event's roles, such as one that gives no value, throws
/// there.
///
///     dispatcher_ = {};
///     dispatcher_.resolveOn(loader->complete(), parse).rejectOn(loader->ioError()).rejectAfter(20s);
///     return dispatcher_.run([&] { loader->load(request); });
///
/// The operation's owner keeps the dispatcher. Destroying or replacing it abandons the promise, and no
/// processor or callback runs afterwards, so these may refer to that owner.
template <class... Values>
class DeferredDispatcher {
public:
    using Outcome = std::tuple<Values...>;

    DeferredDispatcher() = default;
    DeferredDispatcher(DeferredDispatcher&&) noexcept = default;
    DeferredDispatcher& operator=(DeferredDispatcher&& other) noexcept {
        const DeferredDispatcher replaced(std::move(*this));
        shared_ = std::move(other.shared_);
        return *this;
    }
    ~DeferredDispatcher() { dispose(); }

    template <class... Event, ListenerOf<Event...> Processor = Unprocessed>
    DeferredDispatcher& resolveOn(Signal<Event...>& event, Processor processor = {}) {
        return on(event, Role::Resolving, std::move(processor));
    }

    template <class... Event, ListenerOf<Event...> Processor = Unprocessed>
    DeferredDispatcher& rejectOn(Signal<Event...>& event, Processor processor = {}) {
        return on(event, Role::Rejecting, std::move(processor));
    }

    /// Settles nothing: `processor` folds each event, and the `outcome` so far, into the next `outcome`.
    template <class... Event, class Processor>
    DeferredDispatcher& processOn(Signal<Event...>& event, Processor processor) {
        return on(event, Role::Processing, std::move(processor));
    }

    /// If `condition` holds, resolves on the next timer tick, unless an event comes first.
    template <class Processor = Unprocessed>
    DeferredDispatcher& resolveIf(bool condition, const QString& reason = {}, Processor processor = {}) {
        if (condition) {
            shared_->resolveIfTimeout =
                later(0ms, AsyncShortCircuitEvent{AsyncShortCircuitEvent::RESOLVED, reason},
                      shared_->template resolver<AsyncShortCircuitEvent>(std::move(processor)));
        }
        return *this;
    }

    /// If `condition` holds, rejects on the next timer tick, and `run` starts nothing.
    template <class Processor = Unprocessed>
    DeferredDispatcher& rejectIf(bool condition, const QString& reason = {}, Processor processor = {}) {
        if (condition) {
            shared_->state = DispatcherState::REJECTING;
            shared_->rejectIfTimeout =
                later(0ms, AsyncShortCircuitEvent{AsyncShortCircuitEvent::REJECTED, reason},
                      shared_->template rejecter<AsyncShortCircuitEvent>(std::move(processor)));
        }
        return *this;
    }

    /// Rejects with an AsyncTimeoutEvent once `limit` has passed. It doesn't stop the operation.
    template <class Processor = Unprocessed>
    DeferredDispatcher& rejectAfter(Duration limit, Processor processor = {}) {
        shared_->rejectAfterTimeout = later(
            limit, AsyncTimeoutEvent(), shared_->template rejecter<AsyncTimeoutEvent>(std::move(processor)));
        return *this;
    }

    /// Runs once, after the promise's listeners.
    DeferredDispatcher& whenDone(std::function<void()> callback) {
        shared_->postProcessor = std::move(callback);
        return *this;
    }

    /// Until `release`, an event is recorded but the promise stays pending.
    DeferredDispatcher& detain() {
        shared_->detained = true;
        return *this;
    }

    void release() {
        const auto shared = shared_;
        shared->detained = false;
        if (shared->state == DispatcherState::RESOLVED) {
            shared->resolve(*shared->outcome);
        } else if (shared->state == DispatcherState::REJECTED) {
            shared->reject(*shared->fault);
        }
    }

    void resolve(const Values&... values) { std::shared_ptr(shared_)->resolve(Outcome(values...)); }
    void reject(const Fault& fault) { std::shared_ptr(shared_)->reject(fault); }

    /// Starts the operation, unless the result is known already.
    template <std::invocable Operation>
    IPromise<Values...> run(Operation operation) {
        IPromise<Values...> result = promise();
        if (state() == DispatcherState::WAITING) {
            operation();
        }
        return result;
    }

    [[nodiscard]] IPromise<Values...> promise() const { return shared_->deferred.promise(); }
    [[nodiscard]] const IDeferred<Values...>& deferred() const { return shared_->deferred; }
    void setDeferred(IDeferred<Values...> deferred) { shared_->deferred = std::move(deferred); }
    [[nodiscard]] DispatcherState state() const { return shared_->state; }
    [[nodiscard]] const std::optional<Outcome>& outcome() const { return shared_->outcome; }
    [[nodiscard]] const std::optional<Fault>& fault() const { return shared_->fault; }

    void dispose() {
        if (const auto shared = shared_) {
            shared->postProcessor = nullptr;
            shared->events.end();
            shared->deferred.dispose();
        }
    }

private:
    enum class Role { Resolving, Rejecting, Processing };

    template <class Processor, class... Event>
    static constexpr bool Folds = [] {
        if constexpr (std::invocable<Processor&, const Event&..., const std::optional<Outcome>&>) {
            return std::constructible_from<
                Outcome, std::invoke_result_t<Processor&, const Event&..., const std::optional<Outcome>&>>;
        }
        return false;
    }();

    /// What the one processor of an event gives in each role.
    template <class... Event>
    struct EventProcessor {
        std::function<Outcome(const Event&...)> value;
        std::function<Fault(const Event&...)> fault;
        /// Null where the event leaves `outcome` as it is.
        std::function<Outcome(const Event&..., const std::optional<Outcome>&)> fold;

        template <class Processor>
        static std::shared_ptr<const EventProcessor> of(Processor processor) {
            auto made = std::make_shared<EventProcessor>();
            made->value = [](const auto&...) -> Outcome {
                throw Error("The processor of this event gives no value");
            };
            made->fault = [](const auto&...) -> Fault {
                throw Error("The processor of this event gives no fault");
            };
            if constexpr (ListenerOf<Processor, Event...>) {
                using Result =
                    decltype(callListener(std::declval<Processor&>(), std::declval<const Event&>()...));
                if constexpr (sizeof...(Values) == 0) {
                    made->value = [processor](const Event&... event) mutable {
                        callListener(processor, event...);
                        return Outcome();
                    };
                } else if constexpr (std::constructible_from<Outcome, Result>) {
                    made->value = [processor](const Event&... event) mutable {
                        return Outcome(callListener(processor, event...));
                    };
                }
                if constexpr (!std::is_void_v<Result>) {
                    made->fault = [processor](const Event&... event) mutable {
                        return Fault(callListener(processor, event...));
                    };
                }
            }
            if constexpr (std::same_as<Processor, Unprocessed>) {
                // Without a processor an event leaves the outcome as it is.
            } else if constexpr (Folds<Processor, Event...>) {
                made->fold = [processor](const Event&... event, const std::optional<Outcome>& sum) mutable {
                    return Outcome(processor(event..., sum));
                };
            } else {
                made->fold = [](const auto&...) -> Outcome {
                    throw Error("The processor of this event folds no outcome");
                };
            }
            return made;
        }
    };

    // Shared only so that it outlasts an event whose listeners destroy the dispatcher.
    struct Shared : Owner {
        template <class... Event>
        void handle(Role role, const void* event, const Event&... values) {
            // Held, since settling forgets it.
            const auto processor =
                std::static_pointer_cast<const EventProcessor<Event...>>(processors.at(event));
            switch (role) {
                case Role::Resolving:
                    state = DispatcherState::RESOLVED;
                    if (process([&] { outcome.emplace(processor->value(values...)); })) {
                        resolve(*outcome);
                    }
                    break;
                case Role::Rejecting:
                    state = DispatcherState::REJECTED;
                    if (process([&] { fault.emplace(processor->fault(values...)); })) {
                        reject(*fault);
                    }
                    break;
                case Role::Processing:
                    if (processor->fold) {
                        process([&] { outcome = processor->fold(values..., outcome); });
                    }
                    break;
            }
        }

        template <class... Event, class Processor>
        auto resolver(Processor processor) {
            return [this, processor = std::move(processor)](const Event&... event) mutable {
                const auto produce = [&] {
                    if constexpr (sizeof...(Values) == 0) {
                        callListener(processor, event...);
                        outcome.emplace();
                    } else {
                        outcome.emplace(callListener(processor, event...));
                    }
                };
                state = DispatcherState::RESOLVED;
                if (process(produce)) {
                    resolve(*outcome);
                }
            };
        }

        template <class... Event, class Processor>
        auto rejecter(Processor processor) {
            return [this, processor = std::move(processor)](const Event&... event) mutable {
                state = DispatcherState::REJECTED;
                if (process([&] { fault.emplace(callListener(processor, event...)); })) {
                    reject(*fault);
                }
            };
        }

        /// Runs a processor; false if it threw, and has thereby rejected the promise.
        bool process(const std::function<void()>& processor) {
            try {
                processor();
                return true;
            } catch (const std::exception& error) {
                state = DispatcherState::REJECTED;
                fault.emplace(Error(error));
            }
            reject(*fault);
            return false;
        }

        void resolve(const Outcome& values) {
            settle([&] { std::apply([&](const Values&... each) { deferred.resolve(each...); }, values); });
        }

        void reject(const Fault& cause) {
            settle([&] { deferred.reject(cause); });
        }

        void settle(const std::function<void()>& settlement) {
            // Also when a listener throws, since the callback may be what keeps the dispatcher's owner alive.
            const auto forget = qScopeGuard([this] { postProcessor = nullptr; });
            events.end();
            processors.clear();
            if (!detained) {
                settlement();
            }
            if (const auto done = std::exchange(postProcessor, nullptr)) {
                done();
            }
        }

        Deferred<Values...> deferred;
        DispatcherState state = DispatcherState::WAITING;
        std::optional<Outcome> outcome;
        std::optional<Fault> fault;
        bool detained = false;
        std::function<void()> postProcessor;
        std::map<std::pair<const void*, Role>, ScopedConnection> handlers;
        /// By event, its `EventProcessor`.
        std::map<const void*, std::shared_ptr<const void>> processors;
        ScopedConnection resolveIfTimeout;
        ScopedConnection rejectIfTimeout;
        ScopedConnection rejectAfterTimeout;
        Lifetime events{this};
    };

    template <class... Event, class Processor>
    DeferredDispatcher& on(Signal<Event...>& event, Role role, Processor processor) {
        shared_->processors[&event] = EventProcessor<Event...>::of(std::move(processor));
        shared_->handlers[{&event, role}] =
            event.add(shared_->events, [shared = shared_.get(), role,
                                        source = static_cast<const void*>(&event)](const Event&... values) {
                shared->template handle<Event...>(role, source, values...);
            });
        return *this;
    }

    template <class Event, class Handler>
    Connection later(Duration delay, Event event, Handler handler) {
        return after(delay, shared_->events, [event, handler]() mutable { handler(event); });
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace oblanto
