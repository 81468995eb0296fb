/*
 * Settles a deferred once, stores its values or fault, and calls the matching listeners and then
 * the final ones inside that call. A listener that comes after settlement runs at once if it fits
 * the state. Disposal is possible in any state and silences whatever has not run yet.
 */
#include "foundation/async2/deferred_core.h"

#include <utility>

#include "foundation/utils/printed_enum.h"

namespace oblanto::async2 {

QString nameOf(DeferredState state) {
    switch (state) {
        case DeferredState::pending: return "pending";
        case DeferredState::resolved: return "resolved";
        case DeferredState::rejected: return "rejected";
        case DeferredState::disposed: return "disposed";
    }
    return {};
}

QString toString(DeferredState state) {
    return printedEnum(state, static_cast<int>(state));
}

namespace detail {

template <class Listener, class... Args>
void DeferredCore::callUntilDisposed(const std::vector<Listener>& listeners, const Args&... args) const {
    for (const Listener& listener : listeners) {
        // Checked before each call, since a listener may dispose the deferred: if the second of
        // three does, the third is skipped, and so are the final ones.
        if (state_ != DeferredState::disposed) {
            listener(args...);
        }
    }
}

void DeferredCore::progresses(ValuesListener listener) {
    listeners_.progress.push_back(std::move(listener));
}

void DeferredCore::fullfills(ValuesListener listener) {
    if (pending()) {
        listeners_.success.push_back(std::move(listener));
    } else if (state_ == DeferredState::resolved) {
        listener(pipedValues());
    }
}

void DeferredCore::fails(FaultListener listener) {
    if (pending()) {
        listeners_.failure.push_back(std::move(listener));
    } else if (state_ == DeferredState::rejected) {
        // Passes a copy, since the listener may dispose the deferred and so reset `fault_` while
        // still reading it.
        listener(DeferredFault(*fault_));
    }
}

void DeferredCore::thenFinally(std::function<void()> listener) {
    if (pending()) {
        listeners_.final.push_back(std::move(listener));
    } else if (state_ != DeferredState::disposed) {
        listener();
    }
}

void DeferredCore::progress(const ValueList& args) {
    // A copy, since a listener may add others or settle the deferred.
    callUntilDisposed(std::vector(listeners_.progress), args);
}

void DeferredCore::resolve(const ValueList& values) {
    if (!pending()) {
        return;
    }
    state_ = DeferredState::resolved;
    values_ = values;
    // The lists are moved out after the state is set, so a listener can register others without
    // changing the list being walked. With A and B waiting, a success listener C added by A runs
    // inside A, before B.
    const Listeners listeners = std::exchange(listeners_, {});
    callUntilDisposed(listeners.success, pipedValues());
    callUntilDisposed(listeners.final);
}

void DeferredCore::reject(const DeferredFault& fault) {
    if (!pending()) {
        return;
    }
    state_ = DeferredState::rejected;
    fault_ = fault;
    const Listeners listeners = std::exchange(listeners_, {});
    callUntilDisposed(listeners.failure, fault);
    callUntilDisposed(listeners.final);
}

void DeferredCore::dispose() {
    state_ = DeferredState::disposed;
    values_ = {};
    fault_.reset();
    // Freeing a listener can run destructors that reach this deferred again, so it happens last,
    // when the fields are already cleared.
    const Listeners dropped = std::exchange(listeners_, {});
}

}  // namespace detail
}  // namespace oblanto::async2
