#include "window_painter.h"

#include <QPainter>

#include "platform/display/stage.h"
#include "platform/window/backing_store.h"

namespace oblanto::bench {

WindowPainter::WindowPainter(double pixelRatio, bool onItsSide)
    : pixelRatio_(pixelRatio), onItsSide_(onItsSide) {
    Stage::current().damaged().add(lifetime_,
                                   [this](const QRegion& damage) { damage_ |= damage.boundingRect(); });
}

void WindowPainter::paint() {
    const QSize stageSize = Stage::current().size();
    if (backingStore_.size() != (onItsSide_ ? stageSize.transposed() : stageSize)) {
        backingStore_ = QImage(onItsSide_ ? stageSize.transposed() : stageSize, QImage::Format_RGB32);
        backingStore_.setDevicePixelRatio(pixelRatio_);
        // On its side the stage's top left corner is at the window's bottom left, as in a window.
        placement_ = onItsSide_ ? QTransform(0, -1, 1, 0, 0, stageSize.width()) : QTransform();
        damage_ = QRect(QPoint(), stageSize);
    }
    if (damage_.isEmpty()) {
        return;
    }
    QPainter painter(&backingStore_);
    paintStageInto(painter, placement_.mapRect(std::exchange(damage_, {})), placement_);
}

}  // namespace oblanto::bench
