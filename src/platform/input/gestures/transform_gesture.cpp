/*
 * Reports a pinch as a chain of factors, each relative to the notice before, so the whole change
 * is their product.
 */
#include "platform/input/gestures/transform_gesture.h"

#include <QLineF>
#include <algorithm>
#include <utility>

namespace oblanto {

void TransformGesture::fingerPressed() {
    if (touchesCount() == 2) {
        reportedSpread_ = spread();
        scale_ = 1;
        began_.dispatch();
    }
}

void TransformGesture::fingerMoved() {
    if (touchesCount() == 2) {
        // A spread that goes from 100 to 150 and then to 300 gives 1.5 and then 2.
        scale_ = spread() / std::exchange(reportedSpread_, spread());
        changed_.dispatch();
    }
}

void TransformGesture::fingerReleased(const Finger& /*finger*/) {
    if (touchesCount() == 1) {
        // Back to 1 before the notice, so that a listener that applies the scale at the end
        // changes nothing.
        scale_ = 1;
        ended_.dispatch();
    }
}

double TransformGesture::spread() const {
    // Fingers that meet must not make the scale zero or infinite.
    return std::max(1.0, QLineF(fingers().front().position, fingers().back().position).length());
}

}  // namespace oblanto
