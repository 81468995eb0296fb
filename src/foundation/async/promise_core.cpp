/*
 * Queues listeners and steps on a promise, and hands them the stored values or fault once it
 * settles. A Settler moves its core out of PENDING at most once, and delivery happens inside the
 * call that settles or registers. `pipe` either extends a waiting pipeline or makes a new one that
 * follows the source; `Settler::resolve` runs the queued steps before it lets the promise become
 * RESOLVED.
 */
#include "foundation/async/promise_core.h"

#include <tuple>
#include <utility>

namespace oblanto::detail {
namespace {

// The queue must not be empty. The entry leaves it before it is called, so a callback may add
// entries or drain the same queue without running itself twice.
template <class T>
T takeFirst(std::list<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void PromiseCore::fullfills(std::function<void(const std::any&)> listener) {
    // Late listeners use the queue too, which keeps the order. With A and B waiting, if A adds C,
    // the nested delivery runs B and then C before A returns.
    if (state_ == PromiseState::PENDING || state_ == PromiseState::RESOLVED) {
        resolveListeners_.push_back(std::move(listener));
        deliverOutcome();
    }
}

void PromiseCore::fails(std::function<void(const Fault&)> listener) {
    if (state_ == PromiseState::PENDING || state_ == PromiseState::REJECTED) {
        rejectListeners_.push_back(std::move(listener));
        deliverOutcome();
    }
}

void PromiseCore::thenFinally(std::function<void()> listener) {
    if (state_ != PromiseState::ABORTED) {
        finalListeners_.push_back(std::move(listener));
        deliverFinally();
    }
}

std::shared_ptr<PromiseCore> PromiseCore::pipe(std::shared_ptr<PromiseCore> source, Step step) {
    // A pipeline that nobody else can see (only its settler shares it) takes the step into its own queue,
    // so that a chain of any length runs as one loop instead of one nested call per step.
    const bool unobserved = source.use_count() == 2 && source->resolveListeners_.empty() &&
                            source->rejectListeners_.empty() && source->finalListeners_.empty();
    // The two counts are the `source` parameter and the settler's `core_`, so a caller has to move
    // its handle in. A handle kept elsewhere makes it 3, and a separate pipeline is built.
    if (source->pipeline_ && source->state_ == PromiseState::PENDING && unobserved) {
        source->steps_.push_back(std::move(step));
        return source;
    }
    const auto settler = std::make_shared<Settler>();
    settler->core()->pipeline_ = true;
    settler->core()->steps_.push_back(std::move(step));
    // From here on the source's listeners own the settler. If the source is aborted, they are
    // freed and the settler's destructor aborts this promise as well.
    settler->follow(*source);
    return settler->core();
}

void PromiseCore::settle(PromiseState state) {
    state_ = state;
    // Listeners that can no longer run are freed, but only after the delivery: they may be what keeps the
    // others' owner alive.
    const auto steps = std::exchange(steps_, {});
    decltype(resolveListeners_) unresolved;
    decltype(rejectListeners_) unrejected;
    if (state == PromiseState::RESOLVED) {
        unrejected.swap(rejectListeners_);
    } else {
        unresolved.swap(resolveListeners_);
    }
    deliverFinally();
}

void PromiseCore::deliverOutcome() {
    // A listener may drop the last outside handle to this promise while the loops still use its
    // members.
    const auto self = shared_from_this();
    while (state_ == PromiseState::RESOLVED && !resolveListeners_.empty()) {
        takeFirst(resolveListeners_)(outcome_);
    }
    while (state_ == PromiseState::REJECTED && !rejectListeners_.empty()) {
        takeFirst(rejectListeners_)(*fault_);
    }
}

void PromiseCore::deliverFinally() {
    const auto self = shared_from_this();
    deliverOutcome();
    while (state_ != PromiseState::PENDING && !finalListeners_.empty()) {
        takeFirst(finalListeners_)();
    }
}

void Settler::resolve(std::any values) {
    const auto self = shared_from_this();
    // If the second of three steps returns a pending promise, the third stays queued and `follow`
    // calls `resolve` again later to run it. A rejected result comes back through `follow` at once
    // and drops the remaining steps.
    while (core_->state_ == PromiseState::PENDING && !core_->steps_.empty()) {
        const std::shared_ptr<PromiseCore> result = takeFirst(core_->steps_)(values);
        if (result->state() != PromiseState::RESOLVED) {
            follow(*result);
            return;
        }
        values = result->outcome();
    }
    if (core_->state_ == PromiseState::PENDING) {
        core_->outcome_ = std::move(values);
        core_->fault_.reset();
        core_->settle(PromiseState::RESOLVED);
    }
}

void Settler::reject(Fault fault) {
    // The local copy keeps the core alive if a listener frees this settler.
    if (const auto core = core_; core->state_ == PromiseState::PENDING) {
        core->outcome_.reset();
        core->fault_ = std::move(fault);
        core->settle(PromiseState::REJECTED);
    }
}

void Settler::abort() {
    // No listener runs, not even a final one. The destructor calls this, where `shared_from_this`
    // would throw, so only the core is held.
    if (const auto core = core_; core->state_ == PromiseState::PENDING) {
        core->state_ = PromiseState::ABORTED;
        // Freed together at the end, since freeing one may reach this promise again.
        const auto dropped =
            std::tuple(std::exchange(core->steps_, {}), std::exchange(core->resolveListeners_, {}),
                       std::exchange(core->rejectListeners_, {}), std::exchange(core->finalListeners_, {}));
    }
}

void Settler::setOutcome(std::any values) {
    if (core_->state_ == PromiseState::PENDING) {
        core_->outcome_ = std::move(values);
    }
}

void Settler::setFault(Fault fault) {
    if (core_->state_ == PromiseState::PENDING) {
        core_->fault_ = std::move(fault);
    }
}

void Settler::follow(PromiseCore& source) {
    const auto self = shared_from_this();
    source.fullfills([self](const std::any& values) { self->resolve(values); });
    source.fails([self](const Fault& fault) { self->reject(fault); });
}

}  // namespace oblanto::detail
