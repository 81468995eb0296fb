#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace oblanto {

// The display code places everything in the device's own pixels. On a dense screen those are smaller than
// the painter's units: after the painter's transform Qt scales by the device's pixel ratio, which
// `QPainter::deviceTransform` takes in and `QPainter::transform` leaves out. So the code reads the former,
// and sets the transform through this.

/// Paints from now on through `toDevice`, which ends in the device's own pixels.
inline void setDeviceTransform(QPainter& painter, const QTransform& toDevice) {
    // Qt counts a ratio below 1 as 1.
    const double ratio = std::max(1.0, painter.device()->devicePixelRatio());
    painter.setTransform(ratio == 1 ? toDevice : toDevice * QTransform::fromScale(1 / ratio, 1 / ratio));
}

}  // namespace oblanto
