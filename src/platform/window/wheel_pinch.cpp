/*
 * Plays wheel notches as two touches mirrored about a centre. turn() adds to a balance of notches
 * and, if no pinch is running, presses the fingers and connects the tick. step() then spends that
 * balance frame by frame and finally cancels both touches.
 */
#include "platform/window/wheel_pinch.h"

#include <algorithm>
#include <cmath>

#include "platform/input/touch_input.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {
namespace {

constexpr int kLeftFinger = -2;
constexpr int kRightFinger = -3;
constexpr QPointF kFirstReach(10, 0);
constexpr double kZoomPerNotch = 1.2;
constexpr double kMostNotchesPerFrame = 0.5;
constexpr int kFramesToRest = 6;

}  // namespace

void WheelPinch::turn(QPointF pointer, double notches) {
    notchesLeft_ += notches;
    framesAtRest_ = 0;
    // A running pinch keeps its first centre and only gains notches.
    if (!tick_.connected()) {
        center_ = pointer;
        reach_ = kFirstReach;
        tick_ = onTick(lifetime_, [this] { step(); });
        TouchInput::current().press(kLeftFinger, center_ - reach_);
        TouchInput::current().press(kRightFinger, center_ + reach_);
    }
}

void WheelPinch::step() {
    TouchInput& touches = TouchInput::current();
    if (notchesLeft_ != 0) {
        // 1.2 notches take three frames: 0.5, 0.5 and the rest, which leaves exactly 0.
        const double notches = std::clamp(notchesLeft_, -kMostNotchesPerFrame, kMostNotchesPerFrame);
        notchesLeft_ -= notches;
        reach_ *= std::pow(kZoomPerNotch, notches);
        touches.move(kLeftFinger, center_ - reach_);
        touches.move(kRightFinger, center_ + reach_);
    } else if (++framesAtRest_ == kFramesToRest) {
        tick_.disconnect();
        touches.cancel(kRightFinger);
        touches.cancel(kLeftFinger);
    }
}

}  // namespace oblanto
