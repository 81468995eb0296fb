#pragma once

#include <QPointF>

#include "platform/signals/signal.h"

namespace oblanto {

/// Plays a mouse wheel as two fingers that pinch about the pointer. They come to rest before they leave, and
/// leave by being cancelled, so that nothing glides on and nothing under the pointer counts as tapped.
class WheelPinch {
public:
    /// Positive notches spread the fingers.
    void turn(QPointF pointer, double notches);

private:
    void step();

    QPointF center_;
    QPointF reach_;
    double notchesLeft_ = 0;
    int framesAtRest_ = 0;
    ScopedConnection tick_;
    Lifetime lifetime_;
};

}  // namespace oblanto
