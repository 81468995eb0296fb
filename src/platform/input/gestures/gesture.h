#pragma once

#include <QPointF>
#include <vector>

#include "platform/input/touch_input.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// The base of the gesture recognisers. It follows the fingers that come down on its target, or on anything
/// inside it, until they lift, wherever they move and whoever stops their touch events.
///
/// A recogniser must not outlive its target; it is usually a member of it.
class Gesture {
public:
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    virtual ~Gesture() = default;

    /// The fingers that it holds. Already up to date when the finger's touch event is dispatched.
    [[nodiscard]] int touchesCount() const { return static_cast<int>(fingers_.size()); }

    /// The stage point in the middle of its fingers, or where they last were.
    [[nodiscard]] QPointF location() const { return location_; }

    /// Stops recognising, for good.
    void dispose();

protected:
    /// Fingers beyond the first `mostFingers` are ignored.
    Gesture(DisplayObject& target, int mostFingers);

    [[nodiscard]] const std::vector<Finger>& fingers() const { return fingers_; }

    /// How far a finger may wander and still count as resting, in pixels.
    [[nodiscard]] static double slop();

    // A listener may destroy the recogniser, so each of these dispatches as the last thing that it does.
    virtual void fingerPressed() = 0;
    virtual void fingerMoved() = 0;
    virtual void fingerReleased(const Finger& finger) = 0;

private:
    void onPressed(const Finger& finger);
    void onMoved(const Finger& finger);
    void onReleased(const Finger& finger);
    void locate();

    DisplayObject& target_;
    int mostFingers_;
    std::vector<Finger> fingers_;
    QPointF location_;
    Lifetime lifetime_;
};

}  // namespace oblanto
