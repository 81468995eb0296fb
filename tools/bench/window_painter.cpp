/*
 * Gathers the damage reported by the stage into one bounding rectangle, and on each paint redraws
 * that area, mapped by the placement, in an image that lasts from one paint to the next.
 */
#include "window_painter.h"

#include <QPainter>

#include "platform/display/stage.h"
#include "platform/input/orientation.h"
#include "platform/window/backing_store.h"

namespace oblanto::bench {

WindowPainter::WindowPainter(double pixelRatio) : pixelRatio_(pixelRatio) {
    Stage::current().damaged().add(lifetime_,
                                   [this](const QRegion& damage) { damage_ |= damage.boundingRect(); });
}

void WindowPainter::paint() {
    const QSize stageSize = Stage::current().size();
    const QSize held = Orientation::current().heldSize();
    const QTransform placement = placementOf(stageSize, held);
    // The image starts without a size, so the first paint normally comes through here too and
    // covers the whole stage.
    if (backingStore_.size() != held || placement != placement_) {
        backingStore_ = QImage(held, QImage::Format_RGB32);
        backingStore_.setDevicePixelRatio(pixelRatio_);
        placement_ = placement;
        damage_ = QRect(QPoint(), stageSize);
    }
    if (damage_.isEmpty()) {
        return;
    }
    QPainter painter(&backingStore_);
    // `damage_` is emptied before the painting starts, so damage reported meanwhile is kept for
    // the next call.
    paintStageInto(painter, placement_.mapRect(std::exchange(damage_, {})), placement_);
}

void WindowPainter::paintAll() {
    damage_ = QRect(QPoint(), Stage::current().size());
    paint();
}

}  // namespace oblanto::bench
