#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/async/fault.h"
#include "foundation/async/promise_core.h"
#include "platform/signals/listener.h"

namespace oblanto {

template <class... Values>
class IPromise;

template <class... Values>
class PipelineEnd;

namespace detail {

template <class... Values>
IPromise<Values...> readSideOf(const IPromise<Values...>&);

}  // namespace detail

/// An IPromise, or something derived from one.
template <class T>
concept AnyPromise = requires(const T& value) {
    detail::readSideOf(value);
};

template <AnyPromise T>
using PromiseOf = decltype(detail::readSideOf(std::declval<T>()));

/// The read side of an asynchronous result: a cheap handle, which may be dropped once its listeners are on.
///
/// Listeners run once, first in first out, inside the call that settles the promise, and final listeners
/// after the others. One that is added late runs at once. Each takes all of the values, or none. An exception
/// from a listener reaches whoever settled the promise.
template <class... Values>
class IPromise {
public:
    using Outcome = std::tuple<Values...>;

    /// A promise that is aborted from the start.
    IPromise() : core_(detail::Settler().core()) {}

    template <ListenerOf<Values...> Listener>
    IPromise fullfills(Listener listener) const {
        IPromise self = *this;
        core_->fullfills(
            [listener = std::move(listener)](const std::any& values) mutable { call(listener, values); });
        return self;
    }

    template <ListenerOf<Fault> Listener>
    IPromise fails(Listener listener) const {
        IPromise self = *this;
        core_->fails(
            [listener = std::move(listener)](const Fault& fault) mutable { callListener(listener, fault); });
        return self;
    }

    IPromise thenFinally(std::function<void()> listener) const {
        IPromise self = *this;
        core_->thenFinally(std::move(listener));
        return self;
    }

    /// Starts the next operation with this one's values, and returns a promise that settles as the step's
    /// promise does. A rejection skips the step. A step that returns nothing ends the pipeline, which then
    /// resolves with the values that the step received.
    template <ListenerOf<Values...> Step>
    auto pipeInto(Step step) && {
        using Result = decltype(call(step, std::any()));
        if constexpr (std::is_void_v<Result>) {
            return PipelineEnd<Values...>(fullfills(std::move(step)));
        } else {
            static_assert(AnyPromise<Result>, "A step returns a promise, or nothing");
            return PromiseOf<Result>(detail::PromiseCore::pipe(
                std::move(core_), [step = std::move(step)](const std::any& values) mutable {
                    return PromiseOf<Result>(call(step, values)).core_;
                }));
        }
    }

    template <ListenerOf<Values...> Step>
    auto pipeInto(Step step) const& {
        return IPromise(*this).pipeInto(std::move(step));
    }

    [[nodiscard]] PromiseState state() const { return core_->state(); }
    [[nodiscard]] bool pending() const { return state() == PromiseState::PENDING; }

    /// The values, or null while there are none.
    [[nodiscard]] const Outcome* outcome() const { return std::any_cast<Outcome>(&core_->outcome()); }
    [[nodiscard]] const std::optional<Fault>& fault() const { return core_->fault(); }

protected:
    explicit IPromise(std::shared_ptr<detail::PromiseCore> core) : core_(std::move(core)) {}

private:
    template <class...>
    friend class IPromise;

    template <class Listener>
    static auto call(Listener& listener, const std::any& values) {
        return std::apply([&](const Values&... each) { return callListener(listener, each...); },
                          std::any_cast<const Outcome&>(values));
    }

    std::shared_ptr<detail::PromiseCore> core_;
};

/// The promise of a pipeline whose last step returned nothing: it takes listeners, but no further steps.
template <class... Values>
class PipelineEnd : public IPromise<Values...> {
public:
    explicit PipelineEnd(IPromise<Values...> promise) : IPromise<Values...>(std::move(promise)) {}

    template <class Step>
    void pipeInto(Step) = delete;
};

/// The write side of a promise. It settles once; later calls are ignored. Copies share the promise, and when
/// the last of them is gone a pending promise is aborted: none of its listeners runs, and all are freed.
template <class... Values>
class Deferred : public IPromise<Values...> {
public:
    Deferred() : Deferred(std::make_shared<detail::Settler>()) {}

    [[nodiscard]] IPromise<Values...> promise() const { return *this; }

    Deferred resolve(Values... values) const {
        Deferred self = *this;
        self.settler_->resolve(std::tuple<Values...>(std::move(values)...));
        return self;
    }

    Deferred reject(Fault fault = {}) const {
        Deferred self = *this;
        self.settler_->reject(std::move(fault));
        return self;
    }

    Deferred abort() const {
        Deferred self = *this;
        self.settler_->abort();
        return self;
    }

    void dispose() const { abort(); }

    /// Notes what is known so far, for `outcome` or `fault` to show while the promise is pending. Settling
    /// replaces both.
    void setOutcome(Values... values) const {
        settler_->setOutcome(std::tuple<Values...>(std::move(values)...));
    }
    void setFault(Fault fault) const { settler_->setFault(std::move(fault)); }

    /// Settles as `source` does.
    void follow(const IPromise<Values...>& source) const {
        source.fullfills([self = *this](const Values&... values) { self.resolve(values...); })
            .fails([self = *this](const Fault& fault) { self.reject(fault); });
    }

private:
    explicit Deferred(std::shared_ptr<detail::Settler> settler)
        : IPromise<Values...>(settler->core()), settler_(std::move(settler)) {}

    std::shared_ptr<detail::Settler> settler_;
};

/// What those who are handed a write side call it.
template <class... Values>
using IDeferred = Deferred<Values...>;

/// Ways to make a promise from results that are known, and from other promises.
struct Promise {
    template <class... Values>
    [[nodiscard]] static IPromise<Values...> resolved(Values... values) {
        const Deferred<Values...> deferred;
        deferred.resolve(std::move(values)...);
        return deferred.promise();
    }

    template <class... Values>
    [[nodiscard]] static IPromise<Values...> rejected(Fault fault) {
        const Deferred<Values...> deferred;
        deferred.reject(std::move(fault));
        return deferred.promise();
    }

    /// Waits on the promises one after another and resolves with all their values, the last promise's first.
    /// The first rejection that it meets rejects. Arguments that are not promises are ignored.
    template <class First, class... Rest>
    static auto when(const First& first, const Rest&... rest) {
        if constexpr (AnyPromise<First>) {
            return PromiseOf<First>(first).pipeInto([rest...](const auto&... earlier) {
                return when(rest...).pipeInto(
                    [earlier...](const auto&... later) { return resolved(later..., earlier...); });
            });
        } else {
            return when(rest...);
        }
    }

    static IPromise<> when() { return resolved(); }
};

}  // namespace oblanto
