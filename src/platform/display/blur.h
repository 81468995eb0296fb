#pragma once

#include <QImage>
#include <QRegion>
#include <QSizeF>

namespace oblanto {

// Both take and give premultiplied 32-bit images.

/// Half as wide and high, each pixel the mean of four. An odd last row or column is paired with nothing.
[[nodiscard]] QImage halved(const QImage& image);

/// Each pixel the mean of a box around it, with nothing beyond the image's edge. The box need not be whole
/// pixels, so a blur can grow without steps.
[[nodiscard]] QImage boxBlurred(const QImage& image, QSizeF box);

/// Where `image`, stretched `scale` times from `corner` with smoothing, is not transparent, in whole tiles. A
/// stretched pixel is transparent where all that it mixes is, so beyond this region painting the image
/// changes nothing.
[[nodiscard]] QRegion shownWhenStretched(const QImage& image, QPoint corner, int scale);

}  // namespace oblanto
