/*
 * Makes gradient pictures and times the painting of two of them, side by side and scaled, into an
 * image in memory.
 */
#include "direct_frame.h"

#include <QLinearGradient>
#include <QPainter>

#include "scenario.h"

namespace oblanto::bench {

QImage pictureOf(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    QLinearGradient colours(0, 0, size.width(), size.height());
    colours.setStops({{0, Qt::darkCyan}, {1, Qt::yellow}});
    // The temporary painter ends with this statement, so the picture is complete before it is
    // returned.
    QPainter(&picture).fillRect(picture.rect(), colours);
    return picture;
}

DirectFrames::DirectFrames(QSize stageSize) : target_(pictureOf(stageSize)) {}

void DirectFrames::draw() {
    // The number of frames so far sets the offset: 23, then 46. On a target 1536 wide the 67th
    // frame wraps round, from 1541 to 5.
    const int offset = kSwipeStep * static_cast<int>(times_.size() + 1) % target_.width();
    times_.push_back(millisecondsOf([&] {
        QPainter painter(&target_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(-offset, 0);
        painter.scale(kPageScale, kPageScale);
        painter.drawImage(0, 0, left_);
        painter.drawImage(kPageSize.width(), 0, right_);
    }));
}

}  // namespace oblanto::bench
