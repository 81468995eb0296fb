#include "platform/window/backing_store.h"

#include <QImage>
#include <cmath>

#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "platform/input/orientation.h"

namespace oblanto {
namespace {

/// The stage's part that shows on `pixels`, painted through a painter of our own whose units are `device`'s
/// own pixels. Qt would scale by the pixel ratio after the painter's transform, and the two multiplications
/// round away from whole pixels at ratios like 3.
void paintOnePerPixel(QImage& device, const QRegion& pixels, const QTransform& placement) {
    QPainter painter(&device);
    painter.setClipRegion(pixels);
    painter.setTransform(placement);
    Stage::current().paint(painter, pixelsThrough(placement.inverted(), pixels));
}

}  // namespace

void paintStageInto(QPainter& painter, const QRegion& pixels, const QTransform& placement) {
    if (pixels.isEmpty()) {
        return;
    }
    if (painter.device()->devType() == QInternal::Image &&
        Stage::takesTurnedPixels(static_cast<const QImage&>(*painter.device()).format())) {
        // The same pixels as an image of ratio 1.
        auto& backing = *static_cast<QImage*>(painter.device());
        QImage samePixels(backing.bits(), backing.width(), backing.height(), backing.bytesPerLine(),
                          backing.format());
        paintOnePerPixel(samePixels, pixels, placement);
        return;
    }
    // Another kind of backing store, or an image of another format, gets the pixels' bounds from an image of
    // ours, which it copies one to one.
    const QRect bounds = pixels.boundingRect();
    QImage part(bounds.size(), QImage::Format_RGB32);
    paintOnePerPixel(part, part.rect(), placement * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
    const double ratio = painter.device()->devicePixelRatio();
    part.setDevicePixelRatio(ratio);
    painter.save();
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(bounds.topLeft()) / ratio, part);
    painter.restore();
}

QTransform placementOf(QSize stageSize, QSize pixels) {
    const bool sideways = isLandscape(stageSize) != isLandscape(pixels);
    const QSize shown = sideways ? stageSize.transposed() : stageSize;
    const double left = std::round((pixels.width() - shown.width()) / 2.0);
    const double top = std::round((pixels.height() - shown.height()) / 2.0);
    return sideways ? QTransform(0, -1, 1, 0, left, top + shown.height())
                    : QTransform::fromTranslate(left, top);
}

}  // namespace oblanto
