#pragma once

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/async2/deferred.h"
#include "foundation/interfaces/i_disposable.h"
#include "foundation/utils/unprocessed.h"
#include "platform/signals/signal.h"

namespace oblanto::async2 {

/// Turns the events of one source into the progress and the outcome of a deferred. The first event that
/// settles it ends all listening. A processor turns an event into the value or the fault; without one, that
/// is the event itself. An event may have a handler in each role, but it has one processor: naming it again,
/// in any role, replaces the processor for all of them.
///
///     reading_.emplace(stream_).resolveOn(&UpdateStream::complete).rejectOn(&UpdateStream::ioError);
template <class Source, class... Values>
class DeferredDispatcher : public IDisposable {
public:
    explicit DeferredDispatcher(Source& source) : dispatcher_(&source) {}

    [[nodiscard]] const IDeferred<Values...>& deferred() const { return deferred_; }
    /// The source whose events it listens to.
    [[nodiscard]] Source& dispatcher() const { return *dispatcher_; }

    template <class... Event, ListenerOf<Event...> Processor = Unprocessed>
    DeferredDispatcher& progressOn(Signal<Event...>& (Source::*event)(), Processor processor = {}) {
        return on<Event...>(event, Role::Progress, std::move(processor));
    }

    template <class... Event, ListenerOf<Event...> Processor = Unprocessed>
    DeferredDispatcher& resolveOn(Signal<Event...>& (Source::*event)(), Processor processor = {}) {
        return on<Event...>(event, Role::Resolving, std::move(processor));
    }

    template <class... Event, ListenerOf<Event...> Processor = Unprocessed>
    DeferredDispatcher& rejectOn(Signal<Event...>& (Source::*event)(), Processor processor = {}) {
        return on<Event...>(event, Role::Rejecting, std::move(processor));
    }

    void dispose() override { stopListening().dispose(); }

private:
    enum class Role { Progress, Resolving, Rejecting };

    /// What the one processor of an event does in each role.
    template <class... Event>
    struct EventProcessor {
        std::function<void(const Deferred<Values...>&, const Event&...)> progress;
        std::function<void(const Deferred<Values...>&, const Event&...)> resolve;
        std::function<void(const Deferred<Values...>&, const Event&...)> reject;

        template <class Processor>
        static std::shared_ptr<const EventProcessor> of(Processor processor) {
            using Result =
                decltype(callListener(std::declval<Processor&>(), std::declval<const Event&>()...));
            auto made = std::make_shared<EventProcessor>();
            if constexpr (std::is_void_v<Result>) {
                made->progress = [processor](const Deferred<Values...>& deferred,
                                             const Event&... event) mutable {
                    callListener(processor, event...);
                    deferred.progress();
                };
                made->reject = [](const Deferred<Values...>& deferred, const auto&...) {
                    deferred.reject(Error("The processor of this event gives no fault"));
                };
            } else {
                made->progress = [processor](const Deferred<Values...>& deferred,
                                             const Event&... event) mutable {
                    deferred.progress(callListener(processor, event...));
                };
                made->reject = [processor](const Deferred<Values...>& deferred,
                                           const Event&... event) mutable {
                    deferred.reject(callListener(processor, event...));
                };
            }
            if constexpr (sizeof...(Values) == 0) {
                made->resolve = [processor](const Deferred<Values...>& deferred,
                                            const Event&... event) mutable {
                    callListener(processor, event...);
                    deferred.resolve();
                };
            } else if constexpr (std::is_constructible_v<std::tuple<Values...>, Result>) {
                made->resolve = [processor](const Deferred<Values...>& deferred,
                                            const Event&... event) mutable {
                    deferred.resolve(callListener(processor, event...));
                };
            } else {
                made->resolve = [](const Deferred<Values...>& deferred, const auto&...) {
                    deferred.reject(Error("The processor of this event gives no value"));
                };
            }
            return made;
        }
    };

    template <class... Event, class Processor>
    DeferredDispatcher& on(Signal<Event...>& (Source::*event)(), Role role, Processor processor) {
        Signal<Event...>& signal = (dispatcher_->*event)();
        const void* key = &signal;
        processors_[key] = EventProcessor<Event...>::of(std::move(processor));
        handlers_[{key, role}] = signal.add(lifetime_, [this, key, role](const Event&... values) {
            // Held, since the deferred's listeners may destroy this object.
            const auto processor =
                std::static_pointer_cast<const EventProcessor<Event...>>(processors_.at(key));
            if (role == Role::Progress) {
                processor->progress(Deferred<Values...>(deferred_), values...);
            } else {
                const Deferred<Values...> deferred = stopListening();
                (role == Role::Resolving ? processor->resolve : processor->reject)(deferred, values...);
            }
        });
        return *this;
    }

    /// Returns a handle of its own, since the deferred's listeners may destroy this object.
    Deferred<Values...> stopListening() {
        handlers_.clear();
        processors_.clear();
        return deferred_;
    }

    Source* dispatcher_;
    Deferred<Values...> deferred_;
    std::map<std::pair<const void*, Role>, ScopedConnection> handlers_;
    /// By event, its `EventProcessor`.
    std::map<const void*, std::shared_ptr<const void>> processors_;
    Lifetime lifetime_;
};

/// What those who are handed one call it.
template <class Source, class... Values>
using IDeferredDispatcher = DeferredDispatcher<Source, Values...>;

}  // namespace oblanto::async2
