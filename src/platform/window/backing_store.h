#pragma once

#include <QPainter>
#include <QRegion>
#include <QSize>
#include <QTransform>

namespace oblanto {

/// Paints the stage of the current run into a window's backing store, one stage pixel to one of its device
/// pixels, at any pixel ratio.
///
/// `painter` is the scene graph's, on the backing store, and its transform is reset. `pixels` are the backing
/// store's device pixels to paint, and `placement` puts the stage's pixels on its device pixels: on whole
/// ones, upright or turned by a quarter.
void paintStageInto(QPainter& painter, const QRegion& pixels, const QTransform& placement);

/// Where a window of `pixels` device pixels shows a stage of `stageSize`: centred on whole device pixels, and
/// turned a quarter to the left when the two are not the same way up, so that the stage's top left corner is
/// at the bottom left.
[[nodiscard]] QTransform placementOf(QSize stageSize, QSize pixels);

}  // namespace oblanto
