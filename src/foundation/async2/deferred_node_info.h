#pragma once

#include <QString>
#include <optional>
#include <typeindex>
#include <vector>

#include "foundation/async2/any_deferred_node.h"

namespace oblanto::async2 {

/// How far one node has come.
struct DeferredOutcome {
    DeferredState state;
    ValueList args;
    ValueList values;
    std::optional<DeferredFault> fault;

    [[nodiscard]] QString toString() const;
};

/// A view of the whole chain that a node belongs to, for inspection.
class DeferredNodeInfo {
public:
    explicit DeferredNodeInfo(AnyDeferredNode node) : node_(std::move(node)) {}

    [[nodiscard]] const AnyDeferredNode& node() const { return node_; }

    /// From the head on.
    [[nodiscard]] std::vector<AnyDeferredNode> nodes() const;
    [[nodiscard]] std::vector<DeferredOutcome> outcomes() const;
    [[nodiscard]] std::optional<AnyDeferredNode> getNodeByIndex(std::size_t index) const;

    /// The nodes that were made from `operation`, a lambda or another function object.
    template <class Operation>
    [[nodiscard]] std::vector<AnyDeferredNode> getNodesByOperation(const Operation& /*operation*/) const {
        static_assert(std::is_class_v<Operation>, "Operations are told apart by their types");
        return nodesOfType(typeid(Operation));
    }

    /// Disposes every node of the chain.
    void dispose() const;

    [[nodiscard]] QString toString() const;

private:
    [[nodiscard]] std::vector<AnyDeferredNode> nodesOfType(std::type_index type) const;

    AnyDeferredNode node_;
};

}  // namespace oblanto::async2
