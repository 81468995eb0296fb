/*
 * Turns the movement of one finger into began, changed and ended notices, each offset measured
 * from the place last reported.
 */
#include "platform/input/gestures/pan_gesture.h"

#include <QLineF>
#include <utility>

namespace oblanto {

void PanGesture::fingerPressed() {
    reported_ = location();
}

void PanGesture::fingerMoved() {
    if (panning_ || QLineF(reported_, location()).length() > slop()) {
        // The first offset spans the whole way from the press, slop included, so the offsets add
        // up to the full drag.
        offset_ = location() - std::exchange(reported_, location());
        (std::exchange(panning_, true) ? changed_ : began_).dispatch();
    }
}

void PanGesture::fingerReleased(const Finger& /*finger*/) {
    if (std::exchange(panning_, false)) {
        offset_ = {};
        ended_.dispatch();
    }
}

}  // namespace oblanto
