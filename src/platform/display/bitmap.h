#pragma once

#include <QImage>

#include "platform/display/display_object.h"
#include "platform/display/layer.h"
#include "platform/display/scaled_image.h"

namespace oblanto {

/// When a bitmap is moved to the nearest whole pixel: never, only while it is not scaled, or at any scale.
enum class PixelSnapping { Never, Auto, Always };

/// A display object that shows an image, one unit to the pixel.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}, PixelSnapping snapping = PixelSnapping::Auto, bool smoothing = true);

    /// The layer that painting makes of an object whose content is just a bitmap of `image` at its origin,
    /// made as it is shown through `toDevice` and `filters` (see Layer::viewOf). It touches no display
    /// object, so it can be made on any thread, and `DisplayObject::adoptLayer` then hands it to the object.
    [[nodiscard]] static Layer layerOf(const QImage& image, const QTransform& toDevice,
                                       const QTransform& parentToDevice, const Filters& filters);
    /// Whether this bitmap, as the only content of its parent, paints just what `layer`, made by `layerOf`,
    /// shows: that picture, at the parent's origin, snapped and smoothed as a new Bitmap is, untouched.
    [[nodiscard]] bool paintsAsIn(const Layer& layer) const;

    [[nodiscard]] const QImage& image() const { return image_.image(); }
    /// A null image frees the old one and leaves the bitmap empty.
    void setImage(QImage image);

    [[nodiscard]] bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

    [[nodiscard]] PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping snapping);

protected:
    [[nodiscard]] std::optional<QRectF> ownBounds() const override;
    [[nodiscard]] std::optional<QRectF> ownOpaqueBounds(const QTransform& toDevice) const override;
    [[nodiscard]] QTransform ownPlacement(const QTransform& toDevice) const override;
    void paintOwn(QPainter& painter) const override;

private:
    /// How the bitmap of a layer made by `layerOf` is painted.
    static constexpr PixelSnapping kLayerSnapping = PixelSnapping::Auto;
    static constexpr bool kLayerSmoothing = true;

    /// As `ScaledImage::paint`.
    [[nodiscard]] static bool paint(QPainter& painter, const ScaledImage& image, PixelSnapping snapping,
                                    bool smoothing);

    ScaledImage image_;
    PixelSnapping snapping_;
    bool smoothing_;
};

}  // namespace oblanto
