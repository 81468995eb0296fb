#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "foundation/async2/any_deferred_node.h"
#include "foundation/async2/deferred.h"
#include "foundation/async2/deferred_node_info.h"

namespace oblanto::async2 {

template <class... Values>
class DeferredNode;

namespace detail {

template <class... Values>
DeferredNode<Values...> nodeAwaiting(const IPromise<Values...>&);

/// The promise of calling `operation`: its own, or one that has resolved with what it returned.
template <class... Args, class Operation>
auto promiseOfCall(Operation& operation, const ValueList& args) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Operation&, const Args&...>>;
    if constexpr (std::is_void_v<Result>) {
        args.apply<Args...>(operation);
        return Deferred<>().resolve();
    } else if constexpr (requires(const Result& result) { nodeAwaiting(result); }) {
        return args.apply<Args...>(operation);
    } else {
        return Deferred<Result>().resolve(args.apply<Args...>(operation));
    }
}

}  // namespace detail

/// The first node of a chain. `operation` takes the `bound` arguments, and then either the `Inputs` that the
/// node is executed with, or none of them.
template <class... Inputs, class Operation, class... Bound>
[[nodiscard]] auto nodeOf(Operation operation, Bound... bound) {
    auto call = [operation = std::move(operation)](const ValueList& args) mutable {
        if constexpr (std::invocable<Operation&, const Bound&..., const Inputs&...>) {
            return detail::promiseOfCall<Bound..., Inputs...>(operation, args);
        } else {
            return detail::promiseOfCall<Bound...>(operation, args);
        }
    };
    using Node = decltype(detail::nodeAwaiting(call(ValueList())));
    const auto run = [call](const ValueList& args) mutable { return call(args).core(); };
    return Node(AnyDeferredNode({typeid(Operation), run}, AsyncUtils::unvoid(bound...)));
}

/// A step of a chain of operations, which resolves with `Values`. Each operation gets the values of the one
/// before it, and returns a promise, a plain value or nothing. One that fails or throws rejects its node and
/// all that follow, without running them. A chain runs once, and its last node's deferred is the promise of
/// the whole:
///
///     const auto last = nodeOf(read).append(decode).append(store, "name");
///     last.head().execute();
///     return last.deferred();
template <class... Values>
class DeferredNode : public AnyDeferredNode {
public:
    explicit DeferredNode(AnyDeferredNode node) : AnyDeferredNode(std::move(node)) {}

    [[nodiscard]] Deferred<Values...> deferred() const { return Deferred<Values...>(core()); }

    /// Makes a node of `operation` the next one, in place of any other, and returns it.
    template <class Operation, class... Bound>
    auto append(Operation operation, Bound... bound) const {
        return appendExisting(nodeOf<Values...>(std::move(operation), std::move(bound)...));
    }

    /// The same with a node that exists. The nodes that follow that one keep their own heads.
    template <class... Next>
    DeferredNode<Next...> appendExisting(const DeferredNode<Next...>& node) const {
        return DeferredNode<Next...>(link(node));
    }
};

/// What those who are handed one call it.
template <class... Values>
using IDeferredNode = DeferredNode<Values...>;

}  // namespace oblanto::async2
