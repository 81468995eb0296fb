#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

#include "foundation/async2/deferred_core.h"

namespace oblanto::async2 {

class DeferredNodeInfo;

/// One step of a chain, whatever its types; see `DeferredNode`. A handle keeps its whole chain alive, and so
/// does the promise that a running step waits for.
class AnyDeferredNode {
public:
    struct Operation {
        /// The type of the user's callable, by which a node can be found again.
        std::type_index type;
        std::function<std::shared_ptr<detail::DeferredCore>(const ValueList& args)> run;
    };

    AnyDeferredNode(Operation operation, ValueList boundArgs);

    /// The bound arguments; once the node has run, all that it ran with.
    [[nodiscard]] const ValueList& args() const;
    /// Absent once the node is disposed.
    [[nodiscard]] const std::optional<Operation>& operation() const;
    [[nodiscard]] AnyDeferredNode head() const;
    [[nodiscard]] std::optional<AnyDeferredNode> next() const;
    [[nodiscard]] DeferredNodeInfo getInfo() const;

    /// Runs the chain from here on; this node's operation gets `args` after its bound arguments. Throws an
    /// IllegalOperationError if the node has settled or is disposed.
    template <class... Args>
    const AnyDeferredNode& execute(const Args&... args) const {
        run(AsyncUtils::unvoid(args...));
        return *this;
    }

    /// Disposes this node's deferred and takes the node out of its chain. The other nodes are left alone.
    void dispose() const;

    [[nodiscard]] QString toString() const;

    [[nodiscard]] std::shared_ptr<detail::DeferredCore> core() const;

    friend bool operator==(const AnyDeferredNode& a, const AnyDeferredNode& b) { return a.step_ == b.step_; }

protected:
    /// Makes `node` the next one, in place of any other, and returns it as a part of this chain.
    [[nodiscard]] AnyDeferredNode link(const AnyDeferredNode& node) const;

private:
    struct Step;

    explicit AnyDeferredNode(std::shared_ptr<Step> step);
    void run(ValueList args) const;

    std::shared_ptr<Step> step_;
    std::shared_ptr<Step> chain_;
};

}  // namespace oblanto::async2
