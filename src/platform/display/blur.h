#pragma once

#include <QImage>
#include <QRegion>
#include <QSizeF>

namespace oblanto {

// Both take and give premultiplied 32-bit images.

/// Half as wide and high, each pixel the mean of four. An odd last row or column is paired with nothing.
[[nodiscard]] QImage halved(const QImage& image);

/// Each pixel the mean of a box around it, with nothing beyond the image's edge. The box need not be whole
/// pixels, so a blur can grow without steps. The result has `room` more pixels on every side, for the blur to
/// spread into.
[[nodiscard]] QImage boxBlurred(const QImage& image, QSizeF box, int room = 0);

/// Where `image`, stretched `scale` times from `corner` with smoothing, is not transparent, in whole tiles. A
/// stretched pixel is transparent where all that it mixes is, so beyond this region painting the image
/// changes nothing.
[[nodiscard]] QRegion shownWhenStretched(const QImage& image, QPoint corner, int scale);

}  // namespace oblanto
