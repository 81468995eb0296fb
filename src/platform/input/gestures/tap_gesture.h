#pragma once

#include "platform/input/gestures/gesture.h"
#include "platform/runtime/clock.h"

namespace oblanto {

/// Recognises a number of taps of one finger in quick succession and in about the same place.
class TapGesture final : public Gesture {
public:
    explicit TapGesture(DisplayObject& target, int numTapsRequired = 1);

    /// When the last of the taps lifts; `location` is where.
    [[nodiscard]] Signal<>& recognized() { return recognized_; }

private:
    void fingerPressed() override;
    void fingerMoved() override;
    void fingerReleased(const Finger& finger) override;

    int numTapsRequired_;
    int taps_ = 0;
    bool spoiled_ = false;
    Duration pressedAt_{};
    Duration tappedAt_{};
    QPointF tapLocation_;
    Signal<> recognized_;
};

}  // namespace oblanto
