/*
 * Encodes pictures as JPEG in memory, throwing when the encoder fails, and scales them to an exact
 * size even if that changes their proportions.
 */
#include "publisher/issues/jpeg.h"

#include <QBuffer>
#include <stdexcept>

namespace oblanto::publisher {

QByteArray toJpeg(const QImage& image, int quality) {
    QBuffer buffer;
    if (!image.save(&buffer, "JPEG", quality)) {
        throw std::runtime_error("Cannot encode a JPEG picture");
    }
    return buffer.data();
}

QImage resampled(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace oblanto::publisher
