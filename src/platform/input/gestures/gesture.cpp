/*
 * Keeps a list of held fingers from the global touch signals and passes each change to the
 * recogniser's hooks. List and location are updated before a hook runs, and nothing here touches
 * the object after it.
 */
#include "platform/input/gestures/gesture.h"

#include <algorithm>

#include "platform/display/display_object.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr double kSlopInches = 0.08;

}  // namespace

Gesture::Gesture(DisplayObject& target, int mostFingers) : target_(target), mostFingers_(mostFingers) {
    TouchInput& touches = TouchInput::current();
    touches.pressed().add(lifetime_, [this](const Finger& finger) { onPressed(finger); });
    touches.moved().add(lifetime_, [this](const Finger& finger) { onMoved(finger); });
    touches.released().add(lifetime_, [this](const Finger& finger) { onReleased(finger); });
}

void Gesture::dispose() {
    lifetime_.end();
    fingers_.clear();
}

double Gesture::slop() {
    // At 200 dots per inch this is 0.08 * 200 = 16 pixels.
    return kSlopInches * Runtime::current().device().screenDpi;
}

void Gesture::onPressed(const Finger& finger) {
    const auto origin = finger.origin.lock();
    if (touchesCount() < mostFingers_ && origin && target_.contains(*origin)) {
        fingers_.push_back(finger);
        locate();
        fingerPressed();
    }
}

void Gesture::onMoved(const Finger& finger) {
    if (const auto held = std::ranges::find(fingers_, finger.id, &Finger::id); held != fingers_.end()) {
        *held = finger;
        locate();
        fingerMoved();
    }
}

void Gesture::onReleased(const Finger& finger) {
    if (const auto held = std::ranges::find(fingers_, finger.id, &Finger::id); held != fingers_.end()) {
        fingers_.erase(held);
        // The location isn't worked out again, so it stays where it was before this finger lifted,
        // and an empty list never reaches the division.
        fingerReleased(finger);
    }
}

void Gesture::locate() {
    QPointF sum;
    for (const Finger& finger : fingers_) {
        sum += finger.position;
    }
    // The mean of the positions: fingers at (10, 0) and (30, 20) give (20, 10).
    location_ = sum / touchesCount();
}

}  // namespace oblanto
