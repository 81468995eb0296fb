#include "platform/display/blur.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <cstring>

#include "support/device_test.h"

namespace oblanto {
namespace {

constexpr QSize kImageSize(37, 29);

/// A ground with no two pixels alike, so that a pixel left out or painted twice shows.
QImage ground() {
    QImage picture(300, 260, QImage::Format_RGB32);
    QLinearGradient colours(0, 0, picture.width(), picture.height());
    colours.setStops({{0, Qt::darkCyan}, {0.5, Qt::magenta}, {1, Qt::yellow}});
    QPainter(&picture).fillRect(picture.rect(), colours);
    return picture;
}

QImage clearImage() {
    QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Scattered specks, some faint, at the image's edges and on both sides of the tiles' edges.
QImage specks() {
    QImage image = clearImage();
    QRandomGenerator random(3);
    for (const QPoint at : {QPoint(0, 0), QPoint(3, 3), QPoint(4, 12), QPoint(19, 7), QPoint(36, 28),
                            QPoint(36, 0), QPoint(0, 20), QPoint(23, 24)}) {
        image.setPixel(at, qPremultiply(qRgba(random.bounded(256), random.bounded(256), random.bounded(256),
                                              random.bounded(1, 256))));
    }
    return image;
}

/// What is left where the image is stretched smoothly over the ground, within `clip` if there is one.
QImage stretched(const QImage& image, QPoint corner, int scale, const QRegion* clip) {
    QImage picture = ground();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (clip) {
        painter.setClipRegion(*clip);
    }
    painter.drawImage(QRectF(QRect(corner, image.size() * scale)), image);
    painter.end();
    return picture;
}

/// Within a run of the app, like every test that paints: painting set up outside one first makes the leak
/// checker fail at exit.
class BlurTest : public DeviceTest {};

/// Noise of every colour and alpha.
QImage noise(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(5);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qPremultiply(random.generate()));
        }
    }
    return image;
}

TEST_F(BlurTest, RoomAroundABlurIsAsIfTheImageHadClearPixelsThere) {
    for (const QImage& image : {noise({23, 17}), noise({2, 9}), specks()}) {
        for (const int room : {1, 4}) {
            for (const QSizeF box : {QSizeF(1.5, 3), QSizeF(7.2, 2.5)}) {
                SCOPED_TRACE(testing::Message() << image.width() << " wide, room " << room << ", box "
                                                << box.width() << " by " << box.height());
                const QImage padded = image.copy(image.rect().adjusted(-room, -room, room, room));
                EXPECT_TRUE(boxBlurred(image, box, room) == boxBlurred(padded, box));
            }
        }
    }
}

TEST_F(BlurTest, ABoxOfAPixelOrLessLeavesEachPixelAsItIsWithClearRoomAround) {
    const QImage image = noise({23, 17});
    for (const QImage& source : {image, image.convertToFormat(QImage::Format_Alpha8)}) {
        for (const int room : {0, 3}) {
            const QImage padded = source.copy(source.rect().adjusted(-room, -room, room, room));
            for (const auto& [box, kept] :
                 {std::pair(QSizeF(0.4, 1), true), std::pair(QSizeF(1, 1), true),
                  std::pair(QSizeF(1.2, 1), false), std::pair(QSizeF(1, 1.2), false)}) {
                SCOPED_TRACE(testing::Message() << source.depth() << " bits, room " << room << ", box "
                                                << box.width() << " by " << box.height());
                EXPECT_EQ(boxBlurred(source, box, room) == padded, kept);
            }
        }
    }
}

TEST_F(BlurTest, AlphaAloneBlursAsTheAlphaOfTheWholeImage) {
    // Narrow ones too, which are blurred wider, and an alpha image is so for four times as many pixels.
    for (const QImage& image : {noise({23, 17}), noise({2, 9}), noise({6, 5}), specks()}) {
        for (const int room : {0, 1, 4}) {
            for (const QSizeF box : {QSizeF(1.5, 3), QSizeF(7.2, 2.5)}) {
                SCOPED_TRACE(testing::Message() << image.width() << " wide, room " << room << ", box "
                                                << box.width() << " by " << box.height());
                const QImage alpha = boxBlurred(image.convertToFormat(QImage::Format_Alpha8), box, room);
                EXPECT_EQ(alpha.format(), QImage::Format_Alpha8);
                EXPECT_TRUE(alpha == boxBlurred(image, box, room).convertToFormat(QImage::Format_Alpha8));
            }
        }
    }
}

TEST_F(BlurTest, ALargeImageIsHalvedAndBlurredInEveryRow) {
    // Large enough for its rows to be shared out among threads; odd, so that the last row and column are
    // paired with nothing.
    const QImage image = noise({601, 401});
    const QImage half = halved(image);
    ASSERT_EQ(half.size(), QSize(301, 201));
    const auto at = [&](int x, int y) {
        return x < image.width() && y < image.height() ? image.pixel(x, y) : 0u;
    };
    int wrong = 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            QRgb expected = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Down the column rounded up, then across rounded down.
                const auto channel = [&](int column) {
                    return ((at(column, 2 * y) >> shift & 0xff) + (at(column, 2 * y + 1) >> shift & 0xff) +
                            1) /
                           2;
                };
                expected |= (channel(2 * x) + channel(2 * x + 1)) / 2 << shift;
            }
            wrong += half.pixel(x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);

    // Alike down the columns, so every row of the blur that reaches neither edge is alike.
    QImage columns(700, 300, QImage::Format_ARGB32_Premultiplied);
    const QImage row = noise({700, 1});
    for (int y = 0; y < columns.height(); ++y) {
        std::memcpy(columns.scanLine(y), row.constScanLine(0), columns.bytesPerLine());
    }
    const QImage blurred = boxBlurred(columns, {5, 5}, 3);
    const QImage middle = blurred.copy(0, blurred.height() / 2, blurred.width(), 1);
    int unlike = 0;
    for (int y = 3 + 2; y < blurred.height() - 3 - 2; ++y) {
        unlike += blurred.copy(0, y, blurred.width(), 1) != middle;
    }
    EXPECT_EQ(unlike, 0);
}

TEST_F(BlurTest, AStretchLaysThePixelsOfQtsSmoothDrawingAndOnlyInItsRegion) {
    const QImage image = noise({23, 17});
    // A rect that cuts the stretched image, one beside it and one narrower than a vector of pixels.
    const QRegion region = QRegion(10, 5, 200, 120) + QRegion(40, 150, 37, 60) + QRegion(250, 0, 3, 260);
    // Beneath, clear, opaque or of every alpha.
    QImage clear(ground().size(), QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    for (const QImage& beneath : {clear, ground(), noise(ground().size())}) {
        for (const int scale : {2, 4, 16}) {
            for (const QPoint corner : {QPoint(0, 0), QPoint(-13, 7), QPoint(5, -30)}) {
                for (const double opacity : {1.0, 0.6}) {
                    SCOPED_TRACE(testing::Message()
                                 << beneath.format() << " beneath, " << scale << " times from " << corner.x()
                                 << ", " << corner.y() << ", opacity " << opacity);
                    QImage ours = beneath;
                    stretchOnto(image, scale, corner, ours, region, opacity);
                    QImage theirs = beneath;
                    QPainter painter(&theirs);
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    painter.setClipRegion(region);
                    painter.setOpacity(opacity);
                    painter.drawImage(QRectF(QRect(corner, image.size() * scale)), image);
                    painter.end();
                    EXPECT_TRUE(ours == theirs);
                }
            }
        }
    }
}

TEST_F(BlurTest, AStretchedImageChangesNothingBeyondWhereItIsShown) {
    const struct {
        const char* name;
        QImage image;
    } images[]{{"specks", specks()}, {"one speck", [] {
                                          QImage image = clearImage();
                                          image.setPixel(20, 8, 0xff102030);
                                          return image;
                                      }()}};
    for (const auto& [name, image] : images) {
        for (const int scale : {2, 4, 8}) {
            for (const QPoint corner : {QPoint(0, 0), QPoint(-13, 7), QPoint(5, -3)}) {
                SCOPED_TRACE(testing::Message() << name << " at " << scale << " times from " << corner.x()
                                                << ", " << corner.y());
                const QRegion shown = shownWhenStretched(image, corner, scale);
                EXPECT_TRUE(stretched(image, corner, scale, &shown) ==
                            stretched(image, corner, scale, nullptr));
                EXPECT_TRUE(QRegion(QRect(corner, image.size() * scale)).contains(shown.boundingRect()));
            }
        }
    }

    // The speck shows only near itself.
    const QRegion shown = shownWhenStretched(images[1].image, {}, 4);
    EXPECT_TRUE(shown.contains(QPoint(20 * 4, 8 * 4)));
    EXPECT_FALSE(shown.contains(QPoint(10 * 4, 8 * 4)));
    EXPECT_FALSE(shown.contains(QPoint(20 * 4, 16 * 4)));
    EXPECT_TRUE(shownWhenStretched(clearImage(), {}, 4).isEmpty());
    QImage opaque = clearImage();
    opaque.fill(Qt::gray);
    EXPECT_EQ(shownWhenStretched(opaque, {3, 5}, 4), QRegion(QRect(QPoint(3, 5), opaque.size() * 4)));
}

}  // namespace
}  // namespace oblanto
