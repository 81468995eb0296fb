#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <array>

class QPainter;

namespace oblanto {

/// A copy of `image` whose rows lie a little further apart than their pixels need.
///
/// When a picture is copied onto another and the distance between a row and the row it lands on is the same
/// for every row, one frame in a few hundred puts that distance just under a multiple of 4096 bytes, the
/// size of a memory page. Then each read from the picture waits on a write to the target, and the copy takes
/// up to ten times as long. A target's rows are often as far apart as a picture's, or twice as far, since
/// pages fill the screen or half of it. Spaced rows make that distance different on every row.
[[nodiscard]] QImage withSpacedRows(const QImage& image);

/// An image of `size` whose rows are spaced like those of `withSpacedRows`, and whose pixels are not yet set.
[[nodiscard]] QImage spacedImage(QSize size, QImage::Format format);

/// Tells the copies of pictures on this thread, while it lives, that their painter may be clipped to a path.
/// Qt gives the region of such a clip only roughly, so a copy is then not split along it.
class ClippedToPath {
public:
    ClippedToPath() { ++depth_; }
    ~ClippedToPath() { --depth_; }
    ClippedToPath(const ClippedToPath&) = delete;
    ClippedToPath& operator=(const ClippedToPath&) = delete;

    [[nodiscard]] static bool anywhere() { return depth_ > 0; }

private:
    static thread_local int depth_;
};

/// Paints an image at whatever scale the painter has, cleanly and fast.
///
/// Interpolation skips pixels when it shrinks, which makes print jagged. So a smoothed image that is shown
/// smaller than it is keeps a properly averaged copy of that size, and moving it about is a plain copy.
class ScaledImage {
public:
    ScaledImage() = default;
    explicit ScaledImage(QImage image) : image_(std::move(image)) {}

    [[nodiscard]] const QImage& image() const { return image_; }
    /// The image and its reduced copy, which leaves this empty.
    [[nodiscard]] std::array<QImage, 2> take();

    /// Paints the part under `area`, with the image's origin at the painter's. With `snapping`, an image that
    /// needs no scaling is put on whole pixels. False where it painted a rougher stand-in, since the size it
    /// is shown at changed since the frame before, as in a pinch: painted in the next frame at the same
    /// size, it comes out as it is at rest. Where there is no memory for the averaged copy, the image itself
    /// is painted, smoothed, and that counts as at rest.
    [[nodiscard]] bool paint(QPainter& painter, const QRectF& area, bool smoothing,
                             bool snapping = true) const;

private:
    /// What the image is painted from at a size.
    struct Source {
        const QImage& image;
        /// A rougher stand-in, while the size is changing.
        bool roughly;
    };

    [[nodiscard]] Source sourceFor(QSize shownSize) const;
    [[nodiscard]] bool resizingTo(QSize shownSize) const;

    QImage image_;
    mutable QImage reduced_;
    mutable QSize lastShownSize_;
    /// Whether the size is changing, as decided in that frame. Painted again in it, as into a window and a
    /// screenshot, the image comes out the same.
    mutable bool resizing_ = false;
    mutable qint64 decidedInFrame_ = -1;
};

}  // namespace oblanto
