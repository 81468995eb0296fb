#include "platform/display/bitmap.h"

#include <QPainter>

#include "platform/display/geometry.h"
#include "platform/display/image_decoder.h"

namespace oblanto {

Bitmap::Bitmap(QImage image, PixelSnapping snapping, bool smoothing)
    : image_(std::move(image)), snapping_(snapping), smoothing_(smoothing) {}

void Bitmap::setImage(QImage image) {
    for (QImage& old : image_.take()) {
        releaseOffMainThread(std::move(old));
    }
    image_ = ScaledImage(std::move(image));
    contentChanged();
}

void Bitmap::setSmoothing(bool smoothing) {
    smoothing_ = smoothing;
    contentChanged();
}

void Bitmap::setPixelSnapping(PixelSnapping snapping) {
    snapping_ = snapping;
    contentChanged();
}

std::optional<QRectF> Bitmap::ownBounds() const {
    return image().isNull() ? std::nullopt : std::optional<QRectF>(image().rect());
}

std::optional<QRectF> Bitmap::ownOpaqueBounds() const {
    return image().hasAlphaChannel() ? std::nullopt : ownBounds();
}

void Bitmap::paintOwn(QPainter& painter) const {
    if (snapping_ == PixelSnapping::Always) {
        const QPointF origin = originOf(painter.transform());
        painter.setTransform(painter.transform() * translationBy(snapped(origin) - origin));
    }
    image_.paint(painter, image().rect(), smoothing_, snapping_ != PixelSnapping::Never);
}

}  // namespace oblanto
