/*
 * Inspects or disposes a whole chain, starting from any one of its nodes. The queries and
 * dispose() work on a list that nodes() builds anew for each call, so a result shows the chain as
 * it was linked at that moment.
 */
#include "foundation/async2/deferred_node_info.h"

#include "foundation/utils/string_utils.h"

namespace oblanto::async2 {

QString DeferredOutcome::toString() const {
    return StringUtils::format("{ {0} state={1}, args={2}, values={3}, fault={4} }",
                               qualifiedClassName(typeid(*this)), nameOf(state), args, values,
                               fault ? fault->reason() : QString());
}

std::vector<AnyDeferredNode> DeferredNodeInfo::nodes() const {
    std::vector<AnyDeferredNode> nodes;
    // Starts at the head rather than at node_, so nodes before the viewed one are included.
    for (std::optional node = node_.head(); node; node = node->next()) {
        nodes.push_back(*node);
    }
    return nodes;
}

std::vector<DeferredOutcome> DeferredNodeInfo::outcomes() const {
    std::vector<DeferredOutcome> outcomes;
    for (const AnyDeferredNode& node : nodes()) {
        const auto deferred = node.core();
        outcomes.push_back({deferred->state(), node.args(), deferred->values(), deferred->fault()});
    }
    return outcomes;
}

std::optional<AnyDeferredNode> DeferredNodeInfo::getNodeByIndex(std::size_t index) const {
    const auto all = nodes();
    // With three nodes, index 2 gives the last one and index 3 gives nullopt.
    return index < all.size() ? std::optional(all[index]) : std::nullopt;
}

void DeferredNodeInfo::dispose() const {
    // The list is complete before the first node is disposed, so the walk never follows the links
    // of a disposed node.
    for (const AnyDeferredNode& node : nodes()) {
        node.dispose();
    }
}

QString DeferredNodeInfo::toString() const {
    return StringUtils::format("{ {0} node={1} }", qualifiedClassName(typeid(*this)), node_);
}

std::vector<AnyDeferredNode> DeferredNodeInfo::nodesOfType(std::type_index type) const {
    auto found = nodes();
    // The test for a missing operation must come first, since the type is read through it.
    std::erase_if(found,
                  [&](const auto& node) { return !node.operation() || node.operation()->type != type; });
    return found;
}

}  // namespace oblanto::async2
