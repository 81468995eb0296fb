/*
 * Tests how picture resources measure themselves, when they show on the stage and when drawn
 * bitmaps are shared. The fixture installs a fresh Graphics on the current stage, and its helper
 * sets both sides of a resource, draws it and returns the size it then reports. The tests compare
 * such sizes with the resource's bounds, or look at pixels of the stage's frame.
 */
#include "core/app/resources.h"

#include "platform/display/stage.h"
#include "support/device_test.h"
#include "support/pictures.h"
#include "toolkit/graphics/animation_resource.h"
#include "toolkit/graphics/bitmap_resource.h"
#include "toolkit/graphics/graphics.h"
#include "toolkit/graphics/proportional_bitmap_resource.h"
#include "toolkit/graphics/scale9_grid_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

class PictureResourcesTest : public DeviceTest {
protected:
    PictureResourcesTest() { Resources::setGraphics(std::make_shared<Graphics>(stage)); }

    static QSizeF drawAt(GraphicResource& resource, Length width, Length height) {
        resource.setWidth(width);
        resource.setHeight(height);
        resource.draw();
        return {resource.width(), resource.height()};
    }

    Stage& stage = Stage::current();
};

TEST_F(PictureResourcesTest, BitmapsAreSharedBySymbolSizeAndKeyParts) {
    const auto bitmapOf = [](Symbol symbol, double width, auto... keyParts) {
        const auto instance = std::make_shared<SymbolSprite>(symbol);
        instance->setWidth(width);
        return Resources::graphics().drawAndCacheDisplayObject(*instance, keyParts...);
    };
    stage.setQuality(StageQuality::Low);
    const QImage ok = bitmapOf(symbols::ButtonOkGraphic, 60);

    EXPECT_EQ(ok.size(), QSize(61, 49));
    EXPECT_EQ(stage.quality(), StageQuality::Low);
    // Equal cache keys mean the very same image data and not just equal pixels, so this shows that
    // 60.5 finds the entry made for 60. A width of 61 or an extra key part gets an entry of its
    // own.
    EXPECT_EQ(bitmapOf(symbols::ButtonOkGraphic, 60.5).cacheKey(), ok.cacheKey());
    EXPECT_NE(bitmapOf(symbols::ButtonOkGraphic, 61).cacheKey(), ok.cacheKey());
    EXPECT_NE(bitmapOf(symbols::ButtonOkGraphic, 60, 7).cacheKey(), ok.cacheKey());
    EXPECT_NE(bitmapOf(symbols::ButtonBackGraphic, 60), ok);
}

TEST_F(PictureResourcesTest, AStretchedPictureMeasuresAsRequestedAndShowsAtItsDraw) {
    Units::setDefaultContext(&stage);
    const auto ground = stage.addChild(std::make_shared<BitmapResource>(symbols::AppBackgroundGraphic));
    ground->setWidth(50_pct);
    // The width is known before any draw, as half of the stage's 768, while the bounds stay empty
    // until the draw.
    EXPECT_EQ(ground->width(), 384);
    EXPECT_TRUE(ground->bounds().isEmpty());

    drawAt(*ground, 50_pct, 10);
    EXPECT_THAT(stage.frame().pixel(383, 9), IsColor(0xfff6f3ec));
    EXPECT_THAT(stage.frame().pixel(384, 9), IsColor(0xffffffff));

    advance(1s);
    // 50 per cent already came to 384 pixels, so this draw changes nothing and must not wake the
    // frame loop.
    drawAt(*ground, 384, 10);
    EXPECT_TRUE(FrameLoop::current().idle());
    // A side of zero takes the picture out of the frame, and the white behind it shows again.
    drawAt(*ground, 0, 10);
    EXPECT_THAT(stage.frame().pixel(0, 5), IsColor(0xffffffff));
}

TEST_F(PictureResourcesTest, AProportionalPictureFollowsItsOptionOrTheOneSideThatChanged) {
    using enum AspectRatioOptions;
    // The logo is five times as wide as it is high. In a box of 300 by 300 the width gives a
    // height of 300 / 5 = 60, and the height gives a width of 300 * 5 = 1500.
    const std::vector<std::pair<AspectRatioOptions, QSizeF>> cases{{none, {300, 300}},
                                                                   {useMin, {300, 60}},
                                                                   {useMax, {1500, 300}},
                                                                   {useWidth, {300, 60}},
                                                                   {useHeight, {1500, 300}}};
    for (const auto& [option, size] : cases) {
        const auto logo = std::make_shared<ProportionalBitmapResource>(symbols::InAppLogoGraphic, option);
        EXPECT_EQ(drawAt(*logo, 300, 300), size);
        EXPECT_EQ(logo->bounds().size(), size);
    }
    const auto logo = std::make_shared<ProportionalBitmapResource>(symbols::InAppLogoGraphic, useMin);
    EXPECT_EQ(drawAt(*logo, 300, 0), QSizeF(300, 60));
    // The logo stood at 300 by 60, so only the height has changed and the width follows it: 100 *
    // 5 = 500.
    EXPECT_EQ(drawAt(*logo, 300, 100), QSizeF(500, 100));
    // The second pass asks for the same box again, which must not be taken for a change of one
    // side.
    for (int pass = 0; pass < 2; ++pass) {
        logo->setBox({500, 500});
        logo->draw();
        EXPECT_EQ(QSizeF(logo->width(), logo->height()), QSizeF(500, 100));
    }
}

TEST_F(PictureResourcesTest, ABoxKeepsItsCorners) {
    const auto box = stage.addChild(std::make_shared<Scale9GridResource>(symbols::BoxBackgroundGraphic));
    const QImage natural = stage.screenshot();
    drawAt(*box, 365, 165);

    EXPECT_EQ(stage.frame().copy(0, 0, 12, 12), natural.copy(0, 0, 12, 12));
    // The corner is looked for 300 to the right and 100 down from its natural place. The square
    // reaches past the box's edge at 365, 165 and so takes in the edge itself.
    EXPECT_EQ(stage.frame().copy(352, 152, 20, 20), natural.copy(52, 52, 20, 20));
    EXPECT_THAT(stage.frame().pixel(180, 80), IsColor(0xff333333));
}

TEST_F(PictureResourcesTest, AnAnimationLoopsOnTheStageAndRestsOnceItHasLeft) {
    const auto busy = stage.addChild(std::make_shared<AnimationResource>(symbols::AppBusyGraphic));
    EXPECT_EQ(busy->width(), 96);
    busy->draw();
    runFrames(2);
    const QImage start = stage.screenshot();
    runFrames(20);
    EXPECT_NE(stage.frame(), start);
    // 20 and 40 frames make 60, after which the animation is back at the picture it started from.
    runFrames(40);
    EXPECT_EQ(stage.frame(), start);

    stage.removeChild(busy);
    runFrames(2);
    stage.addChild(busy);
    // Coming back to the stage does not set it going again: it shows its starting picture and the
    // frame loop is idle.
    runFrames(5);
    EXPECT_EQ(stage.frame(), start);
    EXPECT_TRUE(FrameLoop::current().idle());

    drawAt(*busy, 50, 50);
    runFrames(2);
    EXPECT_EQ(busy->bounds(), QRectF(0, 0, 50, 50));
    // Disposed of while still on the stage, it must not keep the frame loop awake.
    busy->dispose();
    runFrames(2);
    EXPECT_TRUE(FrameLoop::current().idle());
}

}  // namespace
}  // namespace oblanto
