#pragma once

#include "platform/input/gestures/gesture.h"

namespace oblanto {

/// Recognises one finger that drags. It begins once the finger has clearly moved.
class PanGesture final : public Gesture {
public:
    explicit PanGesture(DisplayObject& target) : Gesture(target, 1) {}

    [[nodiscard]] Signal<>& began() { return began_; }
    [[nodiscard]] Signal<>& changed() { return changed_; }
    [[nodiscard]] Signal<>& ended() { return ended_; }

    /// The movement since the previous notice, in stage pixels.
    [[nodiscard]] QPointF offset() const { return offset_; }

private:
    void fingerPressed() override;
    void fingerMoved() override;
    void fingerReleased(const Finger& finger) override;

    bool panning_ = false;
    QPointF reported_;
    QPointF offset_;
    Signal<> began_;
    Signal<> changed_;
    Signal<> ended_;
};

}  // namespace oblanto
