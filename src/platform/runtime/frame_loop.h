#pragma once

#include <functional>

#include "platform/runtime/clock.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Paces the frames: 60 a second on any display, and only while someone listens to the tick or has asked for
/// one. A frame is the tick, then `render`, then `paint`; input arrives between frames.
class FrameLoop {
public:
    static constexpr Duration kFramePeriod = 16667us;

    [[nodiscard]] static FrameLoop& current();

    Connection onTick(Lifetime& lifetime, std::function<void()> listener);

    /// Makes sure that there is a next frame.
    void requestFrame();

    /// For the stage: the phase in which it lays out what was invalidated, and the one in which it paints.
    [[nodiscard]] Signal<>& render() { return render_; }
    [[nodiscard]] Signal<>& paint() { return paint_; }

    /// Whether no frame is on its way.
    [[nodiscard]] bool idle() const { return !nextFrame_.connected(); }
    [[nodiscard]] qint64 frameCount() const { return frameCount_; }
    /// The frames of all runs so far, which any thread may ask for.
    [[nodiscard]] static qint64 framesSoFar();

private:
    void runFrame();

    Signal<> tick_;
    Signal<> render_;
    Signal<> paint_;
    Duration due_ = -kFramePeriod;
    qint64 frameCount_ = 0;
    Connection nextFrame_;
    Lifetime lifetime_;
};

/// Calls `listener` on every frame from the next one on.
Connection onTick(Lifetime& lifetime, std::function<void()> listener);

}  // namespace oblanto
