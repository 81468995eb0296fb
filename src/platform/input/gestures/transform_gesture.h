#pragma once

#include "platform/input/gestures/gesture.h"

namespace oblanto {

/// Recognises a pinch. It begins when the second finger comes down and ends when one of the two lifts.
class TransformGesture final : public Gesture {
public:
    explicit TransformGesture(DisplayObject& target) : Gesture(target, 2) {}

    [[nodiscard]] Signal<>& began() { return began_; }
    [[nodiscard]] Signal<>& changed() { return changed_; }
    [[nodiscard]] Signal<>& ended() { return ended_; }

    /// The factor by which the distance between the fingers has changed since the previous notice.
    [[nodiscard]] double scale() const { return scale_; }

private:
    void fingerPressed() override;
    void fingerMoved() override;
    void fingerReleased(const Finger& finger) override;
    [[nodiscard]] double spread() const;

    double reportedSpread_ = 1;
    double scale_ = 1;
    Signal<> began_;
    Signal<> changed_;
    Signal<> ended_;
};

}  // namespace oblanto
