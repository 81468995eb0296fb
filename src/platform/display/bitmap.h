#pragma once

#include <QImage>

#include "platform/display/display_object.h"
#include "platform/display/scaled_image.h"

namespace oblanto {

/// When a bitmap is moved to the nearest whole pixel: never, only while it is not scaled, or at any scale.
enum class PixelSnapping { Never, Auto, Always };

/// A display object that shows an image, one unit to the pixel.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}, PixelSnapping snapping = PixelSnapping::Auto, bool smoothing = true);

    [[nodiscard]] const QImage& image() const { return image_.image(); }
    /// A null image frees the old one and leaves the bitmap empty.
    void setImage(QImage image);

    [[nodiscard]] bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

    [[nodiscard]] PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping snapping);

protected:
    [[nodiscard]] std::optional<QRectF> ownBounds() const override;
    [[nodiscard]] std::optional<QRectF> ownOpaqueBounds() const override;
    [[nodiscard]] QTransform ownPlacement(const QTransform& toDevice) const override;
    void paintOwn(QPainter& painter) const override;

private:
    ScaledImage image_;
    PixelSnapping snapping_;
    bool smoothing_;
};

}  // namespace oblanto
