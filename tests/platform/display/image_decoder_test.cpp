/*
 * Feeds encoded bytes to an ImageDecoder and checks the pictures, errors and prepared layers that
 * come back. Results arrive through the complete and ioError events, which the fixture collects in
 * lists, and settle() has to run before those lists are read. The last test concerns a Bitmap
 * alone and where its replaced pixels are freed.
 */
#include "platform/display/image_decoder.h"

#include <QLinearGradient>
#include <QPainter>
#include <thread>

#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "support/device_test.h"
#include "support/pictures.h"

namespace oblanto {
namespace {

class ImageDecoderTest : public DeviceTest {
protected:
    ImageDecoderTest() {
        decoder->complete().add(lifetime_, [this](const QImage& image) { images << image; });
        decoder->ioError().add(lifetime_, [this](const ErrorEvent& error) { errors << error.text; });
    }

    const QImage blue = plainImage({40, 30}, Qt::blue);
    // Held by pointer so that a test can destroy the decoder while a request is pending.
    std::unique_ptr<ImageDecoder> decoder = std::make_unique<ImageDecoder>();
    QList<QImage> images;
    QStringList errors;
};

TEST_F(ImageDecoderTest, DecodesLaterAndOnlyTheLastRequest) {
    for (const char* format : {"jpeg", "png"}) {
        images.clear();
        EXPECT_TRUE(isPicture(encoded(blue, format)));
        // These bytes are no picture, so they would cause an error if they were not dropped in
        // favour of the next request; `errors` is checked to be empty at the end.
        decoder->decode("replaced");
        decoder->decode(encoded(blue, format));
        EXPECT_TRUE(images.isEmpty());
        settle();
        ASSERT_EQ(images.size(), 1);
        EXPECT_EQ(images[0].size(), blue.size());
        EXPECT_THAT(images[0].pixel(5, 5), IsColor(0xff0000ff));
    }
    decoder->decode(encoded(blue, "png"));
    decoder.reset();
    settle();
    EXPECT_EQ(images.size(), 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ImageDecoderTest, RefusesWhatIsNoStillPictureOrIsTooLarge) {
    QByteArray bomb = encoded(blue, "jpeg");
    // After the two marker bytes of a baseline JPEG frame header come two of length and one of
    // precision, then height and width, two bytes each, high byte first. 0x3F01 is 16129, so the
    // tiny file claims about 260 million pixels.
    constexpr int kSizeInFrameHeader = 5;
    bomb.replace(bomb.indexOf("\xFF\xC0") + kSizeInFrameHeader, 4, "\x3F\x01\x3F\x01");

    const std::vector<std::pair<QByteArray, QString>> cases{
        {"", "not a"},
        {"<html>Not found</html>", "not a"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)", "not a"},
        {"\xFF\xD8\xFF and no more", "damaged"},
        {encoded(blue, "png").chopped(30), "damaged"},
        {bomb, "too large"}};
    for (const auto& [bytes, reason] : cases) {
        errors.clear();
        decoder->decode(bytes);
        settle();
        // The size is checked first because errors[0] may not be read from an empty list.
        EXPECT_TRUE(errors.size() == 1 && errors[0].contains(reason)) << bytes.left(20).toStdString();
    }
    EXPECT_TRUE(images.isEmpty());
    EXPECT_FALSE(isPicture(bomb));
    EXPECT_FALSE(isPicture("<html>"));
}

TEST_F(ImageDecoderTest, KeepsThePixelsOfAPictureInRowsThatAreNoWholePagesOfMemoryApart) {
    // As wide as half a tablet's screen, so that rows packed tight would be a page of memory apart.
    QImage page(1024, 48, QImage::Format_RGB32);
    QLinearGradient colours(0, 0, page.width(), page.height());
    colours.setStops({{0, Qt::darkCyan}, {1, Qt::yellow}});
    QPainter(&page).fillRect(page.rect(), colours);
    decoder->decode(encoded(page, "png"));
    settle();
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0], page);
    // Tight rows would take 1024 * 4 = 4096 bytes, so the decoder has to pad them.
    EXPECT_NE(images[0].bytesPerLine() % 4096, 0);
}

TEST_F(ImageDecoderTest, MakesTheLayerOfAPictureForTheShowingThatItIsToldOf) {
    // Fine detail, so that every step of the shrinking and the shadow shows in the pixels.
    QImage photo(130, 90, QImage::Format_RGB32);
    QPainter painter(&photo);
    for (int x = 0; x < photo.width(); x += 3) {
        painter.fillRect(x, 0, 1, photo.height(), QColor::fromHsv(x * 2, 200, 220));
    }
    painter.end();
    const Filters shadow{DropShadowFilter{.distance = 7, .alpha = 0.4, .blurX = 5, .blurY = 5}};
    constexpr double kParentScale = 1.5;
    constexpr double kScale = 0.55;
    // The decoder calls this with the size of the decoded picture. The scales multiply to 0.55 *
    // 1.5 = 0.825 on the stage. No position is given, although the holder later stands at (10.3,
    // 8.6), so the layer has to fit wherever the holder is placed.
    const auto showing = [&](QSize size) {
        EXPECT_EQ(size, photo.size());
        const QTransform parent = QTransform::fromScale(kParentScale, kParentScale);
        return ImageDecoder::Showing{QTransform(kScale, 0, 0, kScale, 0, 0) * parent, parent, shadow};
    };
    std::optional<Layer> layer;
    // The layer is taken while complete is being announced, after the fixture's listener has
    // stored the image.
    decoder->complete().add(lifetime_, [&](const QImage&) { layer = decoder->takeLayer(); });
    decoder->decode(encoded(photo, "png"), {}, showing);
    settle();
    ASSERT_TRUE(layer);

    // The picture painted the ordinary way, and then another from the layer that came with the first.
    Stage& stage = Stage::current();
    stage.setSize({180, 140});
    const auto parent = stage.addChild(std::make_shared<Sprite>());
    parent->setScale(kParentScale);
    const auto holder = parent->addChild(std::make_shared<Sprite>());
    holder->addChild(std::make_shared<Bitmap>(images.at(0)));
    holder->setScale(kScale);
    holder->setPosition({10.3, 8.6});
    holder->setFilters(shadow);
    const QImage painted = stage.screenshot();
    holder->removeChildren();
    int paints = 0;
    holder->addChild(std::make_shared<CountedBitmap>(images.at(0), paints));
    holder->adoptLayer(*layer);
    EXPECT_EQ(stage.screenshot(), painted);
    // Equal pixels alone could come from painting the bitmap again; a count of zero shows that
    // they came from the adopted layer.
    EXPECT_EQ(paints, 0);
}

TEST_F(ImageDecoderTest, FreesTheOldPictureOfABitmapOffTheMainThread) {
    struct Pixels {
        std::vector<uchar> bytes = std::vector<uchar>(1024 * 1024 * 4);
        std::thread::id freedOn;
    } pixels;
    // The QImage uses the buffer in `pixels` without copying it and calls the function when its
    // last reference goes. `pixels` is declared first so that it outlives the bitmap.
    Bitmap bitmap(QImage(
        pixels.bytes.data(), 1024, 1024, 1024 * 4, QImage::Format_RGB32,
        [](void* info) { static_cast<Pixels*>(info)->freedOn = std::this_thread::get_id(); }, &pixels));
    bitmap.setImage(blue);
    settle();
    // A default thread id would mean that the cleanup had not run at all, which the next check
    // alone would let pass.
    EXPECT_NE(pixels.freedOn, std::thread::id());
    EXPECT_NE(pixels.freedOn, std::this_thread::get_id());
    EXPECT_EQ(bitmap.image(), blue);
}

}  // namespace
}  // namespace oblanto
