#include "platform/display/blur.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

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

TEST(BlurTest, AStretchedImageChangesNothingBeyondWhereItIsShown) {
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
}

}  // namespace
}  // namespace oblanto
