#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace oblanto {

/// Paints an image at whatever scale the painter has, cleanly and fast.
///
/// Interpolation skips pixels when it shrinks, which makes print jagged. So a smoothed image that is shown
/// smaller than it is keeps a properly averaged copy of that size, and moving it about is a plain copy.
class ScaledImage {
public:
    ScaledImage() = default;
    explicit ScaledImage(QImage image) : image_(std::move(image)) {}

    [[nodiscard]] const QImage& image() const { return image_; }

    /// Paints the part under `area`, with the image's origin at the painter's. With `snapping`, an image that
    /// needs no scaling is put on whole pixels.
    void paint(QPainter& painter, const QRectF& area, bool smoothing, bool snapping = true) const;

private:
    [[nodiscard]] const QImage& sourceFor(QSize shownSize) const;

    QImage image_;
    mutable QImage reduced_;
    mutable QSize lastShownSize_;
};

}  // namespace oblanto
