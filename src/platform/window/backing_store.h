#pragma once

#include <QPainter>
#include <QRegion>
#include <QTransform>

namespace oblanto {

/// Paints the stage of the current run into a window's backing store, one stage pixel to one of its device
/// pixels, at any pixel ratio.
///
/// `painter` is the scene graph's, on the backing store, and its transform is reset. `pixels` are the backing
/// store's device pixels to paint, and `placement` puts the stage's pixels on its device pixels: on whole
/// ones, upright or turned by a quarter.
void paintStageInto(QPainter& painter, const QRegion& pixels, const QTransform& placement);

}  // namespace oblanto
