#pragma once

#include <QPainter>
#include <QRectF>

#include "publisher/magazine/scenery.h"

namespace oblanto::publisher {

/// Which part of an illustration's world a frame shows: a band of heights, and as much width as the frame
/// has.
struct View {
    qreal top = 0;
    qreal bottom = 1000;
    qreal middle = 0.5;  ///< Where in the frame's width the middle of the scene falls.
};

void paintScene(QPainter& painter, const QRectF& frame, const Illustration& illustration, const View& view);

}  // namespace oblanto::publisher
