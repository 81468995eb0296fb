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

QTransform Bitmap::ownPlacement(const QTransform& toDevice) const {
    if (snapping_ != PixelSnapping::Always) {
        return toDevice;
    }
    const QPointF origin = originOf(toDevice);
    return toDevice * translationBy(snapped(origin) - origin);
}

void Bitmap::paintOwn(QPainter& painter) const {
    painter.setTransform(ownPlacement(painter.transform()));
    image_.paint(painter, image().rect(), smoothing_, snapping_ != PixelSnapping::Never);
}

}  // namespace oblanto
