#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <cstdlib>
#include <memory>

#include <gmock/gmock.h>

#include "platform/display/bitmap.h"
#include "platform/display/sprite.h"

namespace oblanto {

/// A sprite of one colour that covers `rect` of its parent.
inline std::shared_ptr<Sprite> blockAt(const QRectF& rect, const QColor& color = Qt::red) {
    auto block = std::make_shared<Sprite>();
    block->drawing().fillRect({QPointF(), rect.size()}, color);
    block->setPosition(rect.topLeft());
    return block;
}

/// A bitmap that counts how often it is painted, which a layer made of it spares.
class CountedBitmap final : public Bitmap {
public:
    CountedBitmap(QImage image, int& paints) : Bitmap(std::move(image)), paints_(paints) {}

protected:
    void paintOwn(QPainter& painter) const override {
        ++paints_;
        Bitmap::paintOwn(painter);
    }

private:
    int& paints_;
};

inline QImage plainImage(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format) {
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// The largest difference between two pixels in any one channel.
inline int distanceBetween(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

/// Calls `visit` with each pair of pixels at one place in two pictures of one size, both taken in `format`.
template <class Visit>
void forEachPixelPair(const QImage& one, const QImage& other, QImage::Format format, Visit visit) {
    const QImage left = one.convertToFormat(format);
    const QImage right = other.convertToFormat(format);
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            visit(left.pixel(x, y), right.pixel(x, y));
        }
    }
}

/// The largest difference between two pictures of one size in any one premultiplied channel of any pixel.
inline int largestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    forEachPixelPair(one, other, QImage::Format_ARGB32_Premultiplied,
                     [&](QRgb a, QRgb b) { largest = std::max(largest, distanceBetween(a, b)); });
    return largest;
}

/// The pixels in which two pictures of one size differ.
inline qint64 differingPixels(const QImage& one, const QImage& other) {
    qint64 differing = 0;
    forEachPixelPair(one, other, QImage::Format_RGB32, [&](QRgb a, QRgb b) { differing += a != b; });
    return differing;
}

/// Matches a pixel that is 0xAARRGGBB but for rounding.
MATCHER_P(IsColor, argb, "is about #" + QByteArray::number(argb, 16).toStdString()) {
    *result_listener << "which is #" << std::hex << arg;
    return distanceBetween(arg, argb) <= 3;
}

}  // namespace oblanto
