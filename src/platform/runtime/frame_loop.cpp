#include "platform/runtime/frame_loop.h"

#include <algorithm>
#include <atomic>

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

std::atomic<qint64> framesRun = 0;

}  // namespace

FrameLoop& FrameLoop::current() {
    return runLocal<FrameLoop>();
}

Connection FrameLoop::onTick(Lifetime& lifetime, std::function<void()> listener) {
    requestFrame();
    // Guarded one by one, so that a listener that throws doesn't stop all other motion.
    return tick_.add(lifetime, [listener = std::move(listener)] { guarded(listener); });
}

void FrameLoop::requestFrame() {
    if (!idle()) {
        return;
    }
    // Counting from when the last frame was due, not from when it ran, keeps the rate steady.
    const Duration now = runClock().elapsed();
    due_ = std::max(due_ + kFramePeriod, now);
    nextFrame_ = after(due_ - now, lifetime_, [this] { runFrame(); });
}

qint64 FrameLoop::framesSoFar() {
    return framesRun;
}

void FrameLoop::runFrame() {
    ++frameCount_;
    ++framesRun;
    tick_.dispatch();
    guarded([this] { render_.dispatch(); });
    guarded([this] { paint_.dispatch(); });
    if (tick_.hasListeners()) {
        requestFrame();
    }
}

Connection onTick(Lifetime& lifetime, std::function<void()> listener) {
    return FrameLoop::current().onTick(lifetime, std::move(listener));
}

}  // namespace oblanto
