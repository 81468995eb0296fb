#include "support/device_test.h"
#include "toolkit/components/layout/layout_provider.h"
#include "toolkit/components/layout/screen_size.h"
#include "toolkit/components/layout_fixture.h"

namespace oblanto {
namespace {

using ScreenSizeTest = DeviceTest;

TEST_F(ScreenSizeTest, ScalesIntervalsByTheShortSide) {
    struct Case {
        QSize resolution;
        double dpi;
        QString type;
        double factor;
        int pixels;
    };
    for (const Case& c :
         {Case{{1200, 1920}, 320, "tablet", 0.532, 113}, Case{{1920, 1080}, 480, "phone", 0.084, 154},
          Case{{640, 1136}, 326, "phone", 0, 102}, Case{{1536, 2048}, 264, "tablet", 1, 103},
          Case{{7999, 9000}, 2540, "phone", 0.353, 870}, Case{{8000, 9000}, 2540, "tablet", 0.353, 870}}) {
        SCOPED_TRACE(c.resolution.width());
        environment().device.screenResolution = c.resolution;
        environment().device.screenDpi = c.dpi;
        restart();

        EXPECT_EQ(nameOf(ScreenSize::current().type()), c.type);
        EXPECT_DOUBLE_EQ(ScreenSize::current().scaleFactor(), c.factor);
        EXPECT_EQ((Interval{8_mm, 10_mm}.pixels()), c.pixels);
        EXPECT_EQ((Interval{800, 1000}.pixels()), c.pixels);
    }
}

TEST_F(LayoutTest, MarginsFollowTheStageAndNegativeOnesAreUnset) {
    LayoutDefinition layout{.left = 2_mm, .top = 50_pct, .right = -5};
    EXPECT_EQ(layout.horizontalValue(), 5);
    EXPECT_EQ(layout.topValue(), 512);

    layout.normalize();
    stage().setSize({1024, 768});

    EXPECT_EQ(
        layout.toString(),
        "{ left=200 mm, top=5000 pct, right=-1 px, bottom=-1 px, leftValue=10 px, topValue=384 px, "
        "rightValue=0 px, bottomValue=0 px, leftAlign=true, rightAlign=false, centerHorizontal=false, "
        "fillHorizontal=false, topAlign=true, bottomAlign=false, centerVertical=false, fillVertical=false }");
    EXPECT_FALSE(layout.equals({.left = 10, .top = 50_pct}));
}

TEST_F(LayoutTest, AProviderHandsItsDefinitionsOutInTurn) {
    EXPECT_EQ(LayoutProvider().getNext(), nullptr);

    LayoutProvider provider(LayoutDefinition{.left = 9});
    const auto nextLefts = [&](int count) {
        std::vector<int> lefts(count);
        std::ranges::generate(lefts, [&] { return provider.getNext()->leftValue(); });
        return lefts;
    };
    EXPECT_THAT(nextLefts(1), testing::ElementsAre(9));

    provider.addNew().setLeft(1);
    provider.addValueAt({.left = 3}, 2);
    EXPECT_THAT(nextLefts(4), testing::ElementsAre(1, 9, 3, 1));

    provider.removeValueAt(1).reset();
    EXPECT_THAT(nextLefts(3), testing::ElementsAre(1, 3, 1));
}

}  // namespace
}  // namespace oblanto
