/*
 * Runs a chain of operations as a linked list of shared steps, passing the values of one on to the
 * next. `link` builds the list and `run` enters it. `Step::run` loops for as long as results are
 * already resolved; otherwise `await` registers listeners that continue the loop later. A
 * rejection is passed on to the steps that follow, without running their operations.
 */
#include "foundation/async2/any_deferred_node.h"

#include <utility>

#include "foundation/async2/deferred_node_info.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"

namespace oblanto::async2 {

using detail::DeferredCore;

// A chain can be long, and its steps can all settle at once: whatever walks it is a loop, not a recursion.
struct AnyDeferredNode::Step {
    using Pointer = std::shared_ptr<Step>;

    ~Step() {
        // Detaches each following step before freeing it. In A, B, C, freeing A releases B with an
        // empty `next`, then C, so destructors don't nest. It stops at a step that something else
        // still holds.
        while (next && next.use_count() == 1) {
            next = Pointer(std::move(next->next));
        }
    }

    /// Runs the steps from `step` on, until one has to wait.
    static void run(Pointer step, ValueList args) {
        while (step) {
            const auto result = step->start(args);
            // A rejected result takes this path too, since `fails` calls its listener at once.
            if (result->state() != DeferredState::resolved) {
                await(step, *result);
                return;
            }
            args = result->pipedValues();
            step = step->resolve(args);
        }
    }

    static void await(const Pointer& step, DeferredCore& result) {
        result.progresses([step](const ValueList& args) {
            if (step->accepts("progress")) {
                step->deferred->progress(args);
            }
        });
        result.fullfills([step](const ValueList& values) { run(step->resolve(values), values); });
        result.fails([step](const DeferredFault& fault) {
            // Stops at the first step that is no longer pending. A listener that disposes its node
            // also ends the walk, because that clears `next`.
            for (Pointer each = step; each && each->accepts("reject"); each = each->next) {
                each->deferred->reject(fault);
            }
        });
    }

    /// The promise of the operation; a rejected one if it threw.
    std::shared_ptr<DeferredCore> start(const ValueList& received) {
        if (!deferred->pending()) {
            throw IllegalOperationError("already in final state");
        }
        // Bound arguments come first: 7 bound and 1, 2 received make 7, 1, 2.
        args.append(received);
        try {
            // Copies, since the operation may dispose its own node.
            return Operation(*operation).run(ValueList(args));
        } catch (const std::exception& error) {
            // Only exceptions derived from std::exception become a rejection; others leave `run`.
            auto failed = std::make_shared<DeferredCore>();
            failed->reject(Error(error));
            return failed;
        }
    }

    /// Returns the step that is to run now, if any.
    Pointer resolve(const ValueList& values) {
        if (!accepts("resolve")) {
            return nullptr;
        }
        // `next` is read after the listeners have run, so a step that one of them links is still
        // run, and disposing the node ends the chain here.
        deferred->resolve(values);
        return next;
    }

    [[nodiscard]] bool accepts(const QString& report) const {
        if (!deferred->pending()) {
            Logger::log(typeid(AnyDeferredNode), report + " ignored in non-pending state",
                        Logger::levels.notice);
        }
        return deferred->pending();
    }

    ValueList args;
    std::optional<Operation> operation;
    const std::shared_ptr<DeferredCore> deferred = std::make_shared<DeferredCore>();
    /// Empty in the head itself.
    std::weak_ptr<Step> head;
    // Owns the rest of the chain, while `head` is weak; two owning links would form a cycle that
    // is never freed.
    Pointer next;
};

AnyDeferredNode::AnyDeferredNode(Operation operation, ValueList boundArgs) : step_(std::make_shared<Step>()) {
    step_->args = std::move(boundArgs);
    step_->operation = std::move(operation);
}

// `chain_` holds the head, so a handle to a later step keeps the earlier ones alive. It is empty
// for the head itself.
AnyDeferredNode::AnyDeferredNode(std::shared_ptr<Step> step)
    : step_(std::move(step)), chain_(step_->head.lock()) {}

const ValueList& AnyDeferredNode::args() const {
    return step_->args;
}

const std::optional<AnyDeferredNode::Operation>& AnyDeferredNode::operation() const {
    return step_->operation;
}

AnyDeferredNode AnyDeferredNode::head() const {
    const auto head = step_->head.lock();
    return AnyDeferredNode(head ? head : step_);
}

std::optional<AnyDeferredNode> AnyDeferredNode::next() const {
    return step_->next ? std::optional(AnyDeferredNode(step_->next)) : std::nullopt;
}

DeferredNodeInfo AnyDeferredNode::getInfo() const {
    return DeferredNodeInfo(*this);
}

void AnyDeferredNode::dispose() const {
    // Clearing the members may destroy the very handle this was called on, so the step is held
    // locally.
    const auto step = step_;
    step->args = {};
    step->operation.reset();
    step->head.reset();
    step->next.reset();
    step->deferred->dispose();
}

QString AnyDeferredNode::toString() const {
    const DeferredCore& deferred = *step_->deferred;
    return StringUtils::format("{ {0} state={1}, args={2}, values={3}, fault={4} }",
                               "oblanto::async2::DeferredNode", deferred.state(), args(), deferred.values(),
                               deferred.fault());
}

std::shared_ptr<DeferredCore> AnyDeferredNode::core() const {
    return step_->deferred;
}

AnyDeferredNode AnyDeferredNode::link(const AnyDeferredNode& node) const {
    step_->next = node.step_;
    // Linking C to B in the chain A, B records A as its head, not B. This has to precede the new
    // handle, whose constructor locks `head`.
    node.step_->head = head().step_;
    return AnyDeferredNode(node.step_);
}

void AnyDeferredNode::run(ValueList args) const {
    Step::run(step_, std::move(args));
}

}  // namespace oblanto::async2
