#include "window_painter.h"

#include <QPainter>

#include "platform/display/stage.h"

namespace oblanto::bench {

WindowPainter::WindowPainter(double pixelRatio) : pixelRatio_(pixelRatio) {
    Stage::current().damaged().add(lifetime_,
                                   [this](const QRegion& damage) { damage_ |= damage.boundingRect(); });
}

void WindowPainter::paint() {
    Stage& stage = Stage::current();
    if (pixelRatio_ == 1) {
        std::ignore = stage.frame();
        return;
    }
    if (backingStore_.size() != stage.size()) {
        backingStore_ = QImage(stage.size(), QImage::Format_RGB32);
        backingStore_.setDevicePixelRatio(pixelRatio_);
        damage_ = QRect(QPoint(), stage.size());
    }
    if (damage_.isEmpty()) {
        return;
    }
    QPainter painter(&backingStore_);
    painter.scale(1 / pixelRatio_, 1 / pixelRatio_);
    painter.setClipRect(std::exchange(damage_, {}));
    stage.paint(painter, painter.clipRegion());
}

}  // namespace oblanto::bench
