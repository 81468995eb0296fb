#include "platform/display/jpeg_reduction.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include "platform/display/image_decoder.h"
#include "support/allocations.h"
#include "support/device_test.h"
#include "support/pictures.h"

namespace oblanto {
namespace {

/// Print, edges, gradients and noise: whatever a reduction could round differently somewhere.
QImage detailedPage(QSize size) {
    QImage page(size, QImage::Format_RGB32);
    QLinearGradient colours(0, 0, size.width(), size.height());
    colours.setStops({{0, Qt::darkCyan}, {0.5, QColor(250, 240, 230)}, {1, Qt::darkRed}});
    QPainter painter(&page);
    painter.fillRect(page.rect(), colours);
    QRandomGenerator noise(size.width() * 7 + size.height());
    for (int dot = 0; dot < size.width() * size.height() / 20; ++dot) {
        page.setPixel(int(noise.bounded(size.width())), int(noise.bounded(size.height())), noise.generate());
    }
    painter.setPen(Qt::black);
    for (int line = 0; line * 14 < size.height(); ++line) {
        painter.drawText(4, line * 14 + 12,
                         "Sharp print breaks up when it is sampled without averaging 0123");
    }
    return page;
}

/// `jpeg` with an Exif orientation that asks for the picture to be turned a quarter clockwise.
QByteArray turnedAQuarter(const QByteArray& jpeg) {
    constexpr char kOrientationSix[] =
        "Exif\0\0"
        "II*\0\x08\0\0\0"                     // a little-endian TIFF header
        "\x01\0"                              // one entry:
        "\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"  // orientation, a short, 6
        "\0\0\0\0";                           // and no more
    const QByteArray payload(kOrientationSix, sizeof kOrientationSix - 1);
    QByteArray segment("\xFF\xE1");
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 0xFF);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

QImage readByQt(const QByteArray& bytes, QSize size) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    reader.setScaledSize(size);
    return reader.read().convertedTo(QImage::Format_RGB32);
}

TEST(JpegReductionTest, GivesQtsPixelsForEveryReductionByEighths) {
    // From a page to its preview, and reductions by one eighth to eight, to odd and to extreme sizes.
    const std::vector<std::pair<QSize, QSize>> cases{{{1214, 1536}, {768, 1024}}, {{1214, 1536}, {767, 1021}},
                                                     {{1000, 700}, {333, 250}},   {{640, 480}, {601, 479}},
                                                     {{2000, 300}, {99, 17}},     {{517, 389}, {200, 150}},
                                                     {{300, 2000}, {37, 1999}},   {{33, 17}, {1, 1}}};
    for (const auto& [source, size] : cases) {
        const QByteArray bytes = encoded(detailedPage(source), "jpeg");
        const std::optional<QImage> reduced = decodeReducedJpeg(bytes, size);
        ASSERT_TRUE(reduced.has_value()) << source.width() << " x " << source.height();
        EXPECT_EQ(*reduced, readByQt(bytes, size))
            << source.width() << " x " << source.height() << " to " << size.width() << " x " << size.height();
        EXPECT_NE(reduced->bytesPerLine() % 4096, 0);
    }
}

TEST(JpegReductionTest, LeavesToQtWhatItWouldReduceDifferently) {
    const QImage page = detailedPage({800, 600});
    QImage grey = page.convertedTo(QImage::Format_Grayscale8);
    QImage profiled = page;
    profiled.setColorSpace(QColorSpace::DisplayP3);
    const std::vector<std::pair<QByteArray, QSize>> cases{
        {encoded(page, "jpeg"), {400, 300}},  // halved exactly by the codec, so one side is not averaged
        {encoded(page, "jpeg"), {800, 300}},  // as wide as the picture
        {encoded(grey, "jpeg"), {399, 299}},
        {encoded(profiled, "jpeg"), {399, 299}},
        {encoded(page, "jpeg").chopped(2000), {399, 299}},
        {"\xFF\xD8\xFF and no more", {399, 299}}};
    for (const auto& [bytes, size] : cases) {
        EXPECT_FALSE(decodeReducedJpeg(bytes, size).has_value()) << size.width() << " x " << size.height();
    }
}

TEST(JpegReductionTest, LeavesAPictureToQtWhenMemoryRunsOutAndKeepsNothingOfTheCodecs) {
    const QByteArray bytes = encoded(detailedPage({800, 600}), "jpeg");
    const qint64 before = heapInUse();
    {
        // The codec has read the header by the time the reduction sets itself up.
        const FailingAllocations failing;
        EXPECT_FALSE(decodeReducedJpeg(bytes, {399, 299}).has_value());
    }
    EXPECT_EQ(heapInUse(), before);
}

class ReducedDecodingTest : public DeviceTest {};

TEST_F(ReducedDecodingTest, ShowsTheSamePictureWhicheverWayItIsReduced) {
    ImageDecoder decoder;
    QList<QImage> images;
    Lifetime lifetime;
    decoder.complete().add(lifetime, [&](const QImage& image) { images << image; });
    const QImage page = detailedPage({1214, 1536});
    QImage grey = page.convertedTo(QImage::Format_Grayscale8);
    const QByteArray turned = turnedAQuarter(encoded(page, "jpeg"));
    {
        QBuffer buffer;
        buffer.setData(turned);
        ASSERT_EQ(QImageReader(&buffer, "jpeg").transformation(), QImageIOHandler::TransformationRotate90);
    }
    // Qt's reader turns no picture here, so neither does the reduction.
    for (const QByteArray& bytes : {encoded(page, "jpeg"), encoded(grey, "jpeg"), turned}) {
        images.clear();
        decoder.decode(bytes, {768, 1024});
        settle();
        ASSERT_EQ(images.size(), 1);
        EXPECT_EQ(images[0], readByQt(bytes, {768, 1024}));
        EXPECT_NE(images[0].bytesPerLine() % 4096, 0);
    }
}

}  // namespace
}  // namespace oblanto
