#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace oblanto::publisher {

[[nodiscard]] QByteArray toJpeg(const QImage& image, int quality = 85);

/// The image, smoothly scaled to exactly `size`.
[[nodiscard]] QImage resampled(const QImage& image, QSize size);

}  // namespace oblanto::publisher
