/*
 * Queues reports and connects one tick for all of them.
 */
#include "foundation/async/async_progress_relay.h"

#include "platform/runtime/frame_loop.h"

namespace oblanto {

void AsyncProgressRelay::dispatchAsync(int current, int total) {
    queued_.emplace_back(current, total);
    if (!tick_.connected()) {
        tick_ = onTick(lifetime_, [this] { deliver(); });
    }
}

void AsyncProgressRelay::deliver() {
    tick_.disconnect();
    const Lifetime::Watch relay = lifetime_.watch();
    // Emptied before dispatch, so a report queued by a listener waits for a new tick; the rest are
    // skipped if a listener destroys the relay.
    for (const auto& [current, total] : std::exchange(queued_, {})) {
        if (relay.pin()) {
            progressSignal_.dispatch(current, total);
        }
    }
}

}  // namespace oblanto
