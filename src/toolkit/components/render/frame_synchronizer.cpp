/*
 * Counts a run of frames through a tick handler: `invalidate` loads the counter and connects, each
 * tick lowers the counter and draws, and the run ends by disconnecting.
 */
#include "toolkit/components/render/frame_synchronizer.h"

#include "platform/runtime/frame_loop.h"
#include "platform/signals/owner.h"

namespace oblanto {

FrameSynchronizer::FrameSynchronizer(IDrawable& drawable, int numFrames)
    : drawable_(&drawable), numFrames_(numFrames) {}

void FrameSynchronizer::invalidate() {
    if (invalidated_ || drawable_ == nullptr) {
        return;
    }
    invalidated_ = true;
    remainingFrames_ = numFrames_;
    // After a reset that was not immediate the old run may still be ticking; then only its counter
    // starts again, and no second handler is added.
    if (!tick_.connected()) {
        tick_ = onTick(lifetime_, [this] { countFrame(); });
    }
}

void FrameSynchronizer::reset(bool immediate) {
    invalidated_ = false;
    if (immediate || done()) {
        tick_.disconnect();
    }
}

void FrameSynchronizer::dispose() {
    drawable_ = nullptr;
    tick_.disconnect();
}

void FrameSynchronizer::countFrame() {
    // A run of 2 draws at 1 and at 0; a third tick reaches -1 and only ends it.
    if (--remainingFrames_ < 0) {
        reset(true);
        return;
    }
    // The element may be dropped from inside its own draw.
    const auto* owner = dynamic_cast<const Owner*>(drawable_);
    const auto held = owner != nullptr ? owner->weak_from_this().lock() : nullptr;
    drawable_->draw();
}

}  // namespace oblanto
