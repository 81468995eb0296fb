/*
 * Paints an image through one static routine, which serves both a display object and a layer made
 * without one, so that a finished layer can stand in for the object. The setters end in
 * contentChanged, since what was painted before no longer holds.
 */
#include "platform/display/bitmap.h"

#include <QPainter>

#include "platform/display/geometry.h"
#include "platform/display/image_decoder.h"
#include "platform/display/stage.h"

namespace oblanto {
namespace {

/// Where a bitmap's pixels land: on whole device pixels when it always snaps.
QTransform placed(const QTransform& toDevice, PixelSnapping snapping) {
    if (snapping != PixelSnapping::Always) {
        return toDevice;
    }
    const QPointF origin = originOf(toDevice);
    // Appended after toDevice, so the shift counts in device pixels at any scale: an origin at x
    // 10.3 that snaps to 10 moves everything by -0.3.
    return toDevice * translationBy(snapped(origin) - origin);
}

}  // namespace

Bitmap::Bitmap(QImage image, PixelSnapping snapping, bool smoothing)
    : image_(std::move(image)), snapping_(snapping), smoothing_(smoothing) {}

Layer Bitmap::layerOf(const QImage& image, const QTransform& toDevice, const QTransform& parentToDevice,
                      const Filters& filters) {
    const ScaledImage scaled(image);
    Layer layer;
    layer.update(Layer::viewOf(QRectF(image.rect()), toDevice, parentToDevice), {}, filters,
                 [&](QPainter& painter, QRect /*whole*/) {
                     std::ignore = paint(painter, scaled, kLayerSnapping, kLayerSmoothing);
                 });
    // paintsAsIn compares this key, which copies of a QImage share until one is modified; equal
    // pixels loaded separately do not match.
    layer.setPicture(image.cacheKey());
    return layer;
}

void Bitmap::setImage(QImage image) {
    // Taken out before the assignment below, which would otherwise drop the old images on this
    // thread.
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

bool Bitmap::paintsAsIn(const Layer& layer) const {
    return layer.picture() == image().cacheKey() && snapping_ == kLayerSnapping &&
           smoothing_ == kLayerSmoothing && visible() && transform().isIdentity() &&
           colorTransform() == ColorTransform() && !scrollRect() && !mask() && filters().empty() &&
           !cacheAsBitmap();
}

std::optional<QRectF> Bitmap::ownBounds() const {
    return image().isNull() ? std::nullopt : std::optional<QRectF>(image().rect());
}

std::optional<QRectF> Bitmap::ownOpaqueBounds(const QTransform& /*toDevice*/) const {
    // Judged by format alone: an image with an alpha channel gives nothing even if every pixel is
    // opaque.
    return image().hasAlphaChannel() ? std::nullopt : ownBounds();
}

QTransform Bitmap::ownPlacement(const QTransform& toDevice) const {
    return placed(toDevice, snapping_);
}

void Bitmap::paintOwn(QPainter& painter) const {
    // A false result asks for another painting at the next frame, which only a bitmap on a stage
    // can do.
    if (!paint(painter, image_, snapping_, smoothing_) && stage()) {
        stage()->paintAgainAtNextFrame(*this);
    }
}

bool Bitmap::paint(QPainter& painter, const ScaledImage& image, PixelSnapping snapping, bool smoothing) {
    // Only Always changes the transform here; Auto leaves it and just passes true below.
    painter.setTransform(placed(painter.transform(), snapping));
    return image.paint(painter, image.image().rect(), smoothing, snapping != PixelSnapping::Never);
}

}  // namespace oblanto
