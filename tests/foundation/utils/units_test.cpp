/*
 * Converts lengths in pixels, millimetres and percent to whole pixels. Percentages need a
 * reference object, which comes from the call, the Units object or a process-wide default.
 */
#include "foundation/utils/units.h"

#include "platform/display/stage.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using UnitsTest = DeviceTest;

TEST_F(UnitsTest, ResolvesAndPrintsEachKindOfLength) {
    environment().device.screenDpi = 160;
    restart();
    Units::setDefaultContext(&Stage::current());
    struct Case {
        Length length;
        int horizontal, vertical;
        QString text;
    };
    // Millimetres and percent are kept in hundredths. At 160 dpi, 2.5 mm is 15.7 pixels, cut to
    // 15. With both flags set percent wins: 50% of 768 by 1024 is 384 and 512.
    const Case cases[] = {{-5, -5, -5, "-5 px"},
                          {12, 12, 12, "12 px"},
                          {2.5_mm, 15, 15, "250 mm"},
                          {100_pct, 768, 1024, "10000 pct"},
                          {5000 | Units::PCT | Units::MM, 384, 512, "5000 pct"}};
    for (const Case& each : cases) {
        EXPECT_EQ(Units::defaultUnits().hTransform(each.length), each.horizontal);
        EXPECT_EQ(Units::defaultUnits().vTransform(each.length), each.vertical);
        EXPECT_EQ(each.length.toString(), each.text);
    }
    EXPECT_EQ(Units::mmToPx(250), 15);
}

TEST_F(UnitsTest, APercentageFollowsTheNearestReferenceThatIsAlive) {
    auto box = std::make_shared<Shape>();
    box->drawing().fillRect({0, 0, 333, 10}, Qt::black);
    const Units units(box.get());
    // 80% of 333 is 266.4, cut to 266. A context given in the call takes precedence over the box:
    // 25% of 768 is 192.
    EXPECT_EQ(units.hPctToPx(8000), 266);
    EXPECT_EQ(units.hPctToPx(2500, &Stage::current()), 192);

    // Units does not keep its reference alive. With the box gone and no default set it throws;
    // with a default it falls back to that one.
    box.reset();
    EXPECT_THROW(std::ignore = units.hTransform(50_pct), IllegalOperationError);
    Units::setDefaultContext(&Stage::current());
    Stage::current().setSize({1024, 768});
    EXPECT_EQ(units.hTransform(50_pct), 512);
}

TEST(Units, ComparesWholePixelsAndRoundsHalvesUp) {
    // Both values are cut to 10 before comparing, whereas 10.9 and 11 become 10 and 11.
    EXPECT_TRUE(Units::equals(10.1, 10.9));
    EXPECT_FALSE(Units::equals(10.9, 11));
    EXPECT_TRUE(Units::equals(10, 12, 3));
    EXPECT_EQ(Units::decimalRound(0.125), 0.13);
    // Halves go toward positive infinity, so the negative one rounds to -0.12 and not -0.13.
    EXPECT_EQ(Units::decimalRound(-0.125), -0.12);
}

}  // namespace
}  // namespace oblanto
