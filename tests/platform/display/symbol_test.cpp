/*
 * Paints symbols by name, either off screen with rasterize() or on the current stage, and checks
 * their pixels, bounds, frames and named children. rasterize() does not apply the object's own
 * size, so the tests that resize a symbol hand its transform over. The stage and its quality are
 * shared, so a changed quality is put back.
 */
#include "platform/display/symbol.h"

#include <QDir>

#include "platform/display/rasterize.h"
#include "platform/display/stage.h"
#include "support/device_test.h"
#include "support/pictures.h"

namespace oblanto {
namespace {

using SymbolTest = DeviceTest;

TEST_F(SymbolTest, EveryPicturePaintsSomethingAndAnUnknownOneIsAnError) {
    const auto files = QDir(":/assets/pictures").entryInfoList();
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const std::string name = file.baseName().toStdString();
        const auto picture = std::make_shared<SymbolSprite>(Symbol{name});
        picture->setWidth(40);
        picture->setHeight(40);
        const QImage blank = rasterize(*std::make_shared<Sprite>(), {40, 40});
        // Works both ways: "txt" has to be blank and each other picture must differ from an empty
        // sprite.
        EXPECT_EQ(rasterize(*picture, {40, 40}, picture->transform()) == blank, name == "txt") << name;
    }
    EXPECT_THROW(std::make_shared<SymbolSprite>(Symbol{"missing"}), ArgumentError);
}

TEST_F(SymbolTest, APictureAsLargeAsTheScreenPaintsFromItsBitmapAsItsVectorsWould) {
    // Among them the veil under a dialog and the ground, which are one colour all over.
    for (const char* name : {"modal_overlay_graphic", "app_background_graphic", "box_background_graphic"}) {
        const auto picture = std::make_shared<SymbolSprite>(Symbol{name});
        const QSize size(768, 1024);
        picture->setWidth(size.width());
        picture->setHeight(size.height());
        const QImage cached = rasterize(*picture, size, picture->transform());
        // At this quality the symbol is painted from its vectors instead of its bitmap. Both
        // pictures may differ by rounding, but by no more than 1.
        Stage::current().setQuality(StageQuality::Best);
        const QImage vectors = rasterize(*picture, size, picture->transform());
        Stage::current().setQuality(StageQuality::High);
        EXPECT_LE(largestDifference(cached, vectors), 1) << name;
    }
}

TEST_F(SymbolTest, OneFrameShowsAtATimeInItsPlaceAndPlayingLoops) {
    const auto badge = Stage::current().addChild(std::make_shared<SymbolSprite>(Symbol{"corner_status"}));
    // The colour near the right corner for frames 1 to 4. Neighbouring frames differ, so a frame
    // that failed to change would show.
    const std::array<QRgb, 4> corners{0xff333333, 0xfffcaf21, 0xff333333, 0xffffffff};
    for (int frame = 1; frame <= 4; ++frame) {
        badge->gotoAndStop(frame);
        EXPECT_THAT(Stage::current().frame().pixel(97, 2), IsColor(corners[frame - 1]));
        // This spot and the width stay the same in each frame, so a frame that is out of place, or
        // shown along with another, is noticed.
        EXPECT_THAT(Stage::current().frame().pixel(8, 2), IsColor(0xffffffff));
        EXPECT_EQ(badge->width(), 100);
    }
    badge->play();
    runFrames(2);
    // Playing starts from frame 4, so two steps lead over the end to 1 and then 2.
    EXPECT_EQ(badge->currentFrame(), 2);
}

TEST_F(SymbolTest, HasItsOriginGridAndNamedChildren) {
    // Bounds from -32 to 32 put the origin in the middle of the picture rather than at its corner.
    EXPECT_EQ(std::make_shared<SymbolSprite>(Symbol{"delete_symbol"})->bounds(), QRectF(-32, -32, 64, 64));
    EXPECT_EQ(std::make_shared<SymbolSprite>(Symbol{"text_input_graphic"})->scale9Grid(),
              QRectF(8, 8, 32, 8));

    const auto wheel = Stage::current().addChild(std::make_shared<SymbolSprite>(Symbol{"turbine"}));
    // The block goes into a part of the symbol found by name. Column 20 then turns black, while
    // column 5 keeps the symbol's own colour.
    wheel->namedChild("container")->addChild(blockAt({10, 0, 20, 54}, Qt::black));
    const QImage shown = Stage::current().screenshot();
    EXPECT_THAT(shown.pixel(5, 27), IsColor(0xfffcaf21));
    EXPECT_THAT(shown.pixel(20, 27), IsColor(0xff000000));
    EXPECT_GT(qRed(shown.pixel(20, 2)), 180);
    EXPECT_THROW(std::ignore = wheel->namedChild("missing"), ArgumentError);
}

}  // namespace
}  // namespace oblanto
