#include "platform/display/turning.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/pictures.h"

namespace oblanto {
namespace {

/// A source with no two pixels alike, so that a pixel taken from the wrong place shows.
QImage numbered(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, 0xff000000 | (y << 12) | x);
        }
    }
    return image;
}

/// `target` with `rect` written from `from` through `toFrom` one pixel at a time.
QImage writtenOneByOne(const QImage& from, const QTransform& toFrom, QImage target, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QPointF centre = toFrom.map(QPointF(x + 0.5, y + 0.5));
            target.setPixel(x, y,
                            from.pixel(static_cast<int>(std::floor(centre.x())),
                                       static_cast<int>(std::floor(centre.y()))));
        }
    }
    return target;
}

TEST(TurningTest, EachPixelOfTheRectComesFromItsPlaceAndNoOtherChanges) {
    // Odd sizes and offsets leave columns before and after the whole lines of the cache, and rows beyond the
    // last block of four. A large target is written past the cache, unless its lines are not whole lines of
    // the cache.
    struct Case {
        const char* name;
        QTransform turn;
        QSize target;
    };
    const Case cases[] = {
        {"a quarter turn back", QTransform(0, -1, 1, 0, 0, 0), {96, 96}},
        {"a quarter turn on", QTransform(0, 1, -1, 0, 0, 0), {96, 96}},
        {"a quarter turn back, into a large target", QTransform(0, -1, 1, 0, 0, 0), {1280, 1000}},
        {"a quarter turn on, into a large target", QTransform(0, 1, -1, 0, 0, 0), {1280, 1000}},
        {"a quarter turn back, into a large target of odd lines",
         QTransform(0, -1, 1, 0, 0, 0),
         {1283, 1000}},
        {"a half turn", QTransform(-1, 0, 0, -1, 0, 0), {96, 96}},
    };
    const QImage from = numbered({45, 71});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The source's top left corner lands a few pixels into the target.
        const QRect turned = each.turn.mapRect(from.rect());
        const QTransform toTarget =
            each.turn * QTransform::fromTranslate(5 - turned.left(), 3 - turned.top());
        const QRect rect = toTarget.mapRect(from.rect());
        QImage target(each.target, QImage::Format_RGB32);
        target.fill(Qt::darkCyan);
        const QImage expected = writtenOneByOne(from, toTarget.inverted(), target, rect);

        writeTurned(from, toTarget.inverted(), target, rect);

        EXPECT_EQ(differingPixels(target, expected), 0);
    }
}

}  // namespace
}  // namespace oblanto
