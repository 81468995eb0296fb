#include "platform/display/fill.h"

#include <QPainter>
#include <algorithm>

namespace oblanto {
namespace {

/// The raster engine keeps a fill of this many lines on the thread that paints, also under a clip of two
/// rects across each line.
constexpr int kLinesAtOnce = 32;

}  // namespace

void fillOnThisThread(QPainter& painter, const QRect& pixels, const QColor& color) {
    const QTransform transform = painter.transform();
    painter.resetTransform();
    // Only the lines that the clip lets through, as the fill is made in many pieces.
    const QRect area = painter.hasClipping() ? pixels & painter.clipBoundingRect().toAlignedRect() : pixels;
    for (int top = area.top(); top <= area.bottom(); top += kLinesAtOnce) {
        painter.fillRect(
            QRect(area.left(), top, area.width(), std::min(kLinesAtOnce, area.bottom() + 1 - top)), color);
    }
    painter.setTransform(transform);
}

}  // namespace oblanto
