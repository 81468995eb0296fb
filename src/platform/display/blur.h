#pragma once

#include <QImage>
#include <QRegion>
#include <QSizeF>

namespace oblanto {

/// Half as wide and high, each pixel the mean of four. An odd last row or column is paired with nothing.
/// Takes and gives premultiplied 32-bit images.
[[nodiscard]] QImage halved(const QImage& image);

/// Each pixel the mean of a box around it, with nothing beyond the image's edge. The box need not be whole
/// pixels, so a blur can grow without steps. The result has `room` more pixels on every side, for the blur to
/// spread into. Takes and gives premultiplied 32-bit images, or alpha alone (`QImage::Format_Alpha8`): each
/// channel is blurred by itself, so the alpha of a blurred image is the blurred alpha of the image.
[[nodiscard]] QImage boxBlurred(const QImage& image, QSizeF box, int room = 0);

/// Lays the premultiplied 32-bit `image`, stretched `scale` times from `corner` and faded to `opacity`, over
/// the pixels of `target` in `region`, and lays there the same pixels as Qt's smooth drawing: each mixes the
/// four of `image` nearest its centre, and the image's edges go on beyond it. `scale` is a power of two, and
/// `target` 32-bit, premultiplied or opaque.
void stretchOnto(const QImage& image, int scale, QPoint corner, QImage& target, const QRegion& region,
                 double opacity);

/// Where the premultiplied 32-bit `image`, stretched `scale` times from `corner` with smoothing, is not
/// transparent, in whole tiles. A stretched pixel is transparent where all that it mixes is, so beyond this
/// region painting the image changes nothing.
[[nodiscard]] QRegion shownWhenStretched(const QImage& image, QPoint corner, int scale);

}  // namespace oblanto
