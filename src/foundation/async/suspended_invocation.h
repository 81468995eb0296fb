#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "foundation/async/promise.h"
#include "foundation/async/short_circuit_deferred.h"
#include "platform/runtime/error.h"

namespace oblanto {

template <class Signature>
class SuspendedInvocation;

/// A chain of operations that is prepared now and run once, later. Each step receives the result of the one
/// before it, and waits for it if that is a promise. The type says what `release` takes and what the chain
/// ends with:
///
///     SuspendedInvocation<IPromise<QImage>(int)> chain =
///         suspended<int>().suspend(find).suspend(read).suspend(decode);
///     chain.clone().release(page).promise().fullfills(show);
template <class... Results, class... Args>
class SuspendedInvocation<IPromise<Results...>(Args...)> {
public:
    using Steps = std::function<IPromise<Results...>(const Args&...)>;

    explicit SuspendedInvocation(Steps steps) : steps_(std::move(steps)) {}

    /// This chain with one more step, which takes the current values followed by `bound`.
    template <class Operation, class... Bound>
    [[nodiscard]] auto suspend(Operation operation, Bound... bound) const {
        const auto step = [operation, bound...](const Results&... values) {
            using Result = std::invoke_result_t<const Operation&, const Results&..., const Bound&...>;
            if constexpr (std::is_void_v<Result>) {
                operation(values..., bound...);
                return Promise::resolved();
            } else if constexpr (AnyPromise<Result>) {
                return PromiseOf<Result>(operation(values..., bound...));
            } else {
                return Promise::resolved(operation(values..., bound...));
            }
        };
        using Next = std::invoke_result_t<decltype(step), const Results&...>;
        return SuspendedInvocation<Next(Args...)>(
            [steps = stepsLeft(), step](const Args&... args) { return steps(args...).pipeInto(step); });
    }

    /// Resolves one timer tick after the last step, and rejects as soon as a step's promise does.
    [[nodiscard]] IPromise<Results...> promise() const { return deferred_.promise(); }

    /// The steps that have not run yet, with a promise of their own.
    [[nodiscard]] SuspendedInvocation clone() const { return SuspendedInvocation(stepsLeft()); }

    /// Runs the steps and uses them up. The chain goes on even if this object is dropped.
    SuspendedInvocation release(const Args&... args) { return release(Promise::resolved(args...)); }

    /// The same, once `args` has resolved.
    SuspendedInvocation release(const IPromise<Args...>& args) {
        const Steps steps = std::exchange(steps_, nullptr);
        SuspendedInvocation released = *this;
        if (steps) {
            released.deferred_.follow(args.pipeInto(steps).pipeInto([](const Results&... values) {
                return ShortCircuitDeferred<Results...>().resolve(values...);
            }));
        }
        return released;
    }

private:
    /// A chain that is used up passes its arguments on, or fails if they are not of the types that it ends
    /// with.
    [[nodiscard]] Steps stepsLeft() const {
        if (steps_) {
            return steps_;
        }
        if constexpr (std::same_as<IPromise<Args...>, IPromise<Results...>>) {
            return [](const Args&... args) { return Promise::resolved(args...); };
        } else {
            return [](const Args&...) {
                return Promise::rejected<Results...>(IllegalOperationError("The steps have run already"));
            };
        }
    }

    Steps steps_;
    Deferred<Results...> deferred_;
};

/// A chain without steps that is released with `Args`.
template <class... Args>
[[nodiscard]] SuspendedInvocation<IPromise<Args...>(Args...)> suspended() {
    return SuspendedInvocation<IPromise<Args...>(Args...)>(
        [](const Args&... args) { return Promise::resolved(args...); });
}

/// What those who only run a chain, and those who also extend it, call it.
template <class Signature>
using IReleasable = SuspendedInvocation<Signature>;
template <class Signature>
using ISuspendable = SuspendedInvocation<Signature>;

}  // namespace oblanto
