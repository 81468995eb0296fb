/*
 * Turns the wheels for day, month and year with a simulated finger and compares the date that the
 * scroller then gives. The wheels run round without end, each by itself, and the day is cut to the
 * length of the month. Most tests call show(), which clears the stage, then move a wheel, lift the
 * finger and run frames until it has snapped to a row. Some do so at two scales, because finger
 * distances are in stage pixels and rows are in the scroller's own.
 */
#include "platform/display/stage.h"
#include "screens/view/archive/date_wheel/date_scroller.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

// The height of a row in the scroller's own pixels, before scaling.
constexpr double kRow = 18;

struct DateWheelTest : DeviceTest {
    // The values double as child indexes in wheel(), so their order has to match the order of the
    // scroller's children.
    enum Wheel { Day, Month, Year };

    void show(QDate date) {
        Stage::current().removeChildren();
        scroller = Stage::current().addChild(std::make_shared<DateScroller>(date));
        scroller->setPosition({100, 400});
        runFrames();
    }

    std::shared_ptr<Turbine> wheel(Wheel which) {
        return std::dynamic_pointer_cast<Turbine>(scroller->childAt(which));
    }

    /// Moves the finger up by `pixels`, and holds it still.
    void pull(Wheel which, double pixels) {
        const QPointF start = sim::Spot(wheel(which)).point;
        hand().press(start);
        // Goes a hair too far and then back, so that the last move is 0.01 pixels. Without it the
        // finger would lift at full speed and the wheel would glide on.
        hand().moveTo(start - QPointF(0, pixels + 0.01));
        hand().moveTo(start - QPointF(0, pixels));
    }

    void turn(Wheel which, int rows) {
        // The finger moves in stage pixels, so at scale 2 a row takes 36 of them.
        pull(which, rows * kRow * scroller->scaleY());
        hand().lift();
        runFrames(2);
    }

    std::shared_ptr<DateScroller> scroller;
};

TEST_F(DateWheelTest, StartsOnItsDateWithAYearToEitherSide) {
    const auto fresh = std::make_shared<DateScroller>(QDate(2014, 10, 31));
    EXPECT_EQ(fresh->getDate(), QDate(2014, 10, 31).startOfDay());

    show({2014, 5, 9});
    EXPECT_EQ(wheel(Day)->currentValue(), "9");
    EXPECT_EQ(wheel(Month)->currentValue(), "MAJ");
    EXPECT_THAT(wheel(Year)->values(), testing::ElementsAre("2013", "2014", "2015"));
}

TEST_F(DateWheelTest, TurnsEndlesslyAndKeepsToTheCalendar) {
    const struct {
        QDate from;
        Wheel wheel;
        int rows;
        QDate to;
    } cases[] = {
        {{2014, 1, 30}, Day, 3, {2014, 1, 2}},     {{2014, 1, 1}, Month, -1, {2014, 12, 1}},
        {{2014, 6, 1}, Year, 16, {2015, 6, 1}},    {{2014, 1, 31}, Month, 1, {2014, 2, 28}},
        {{2000, 3, 31}, Month, -1, {2000, 2, 29}}, {{2100, 3, 31}, Month, -1, {2100, 2, 28}},
        {{2016, 2, 29}, Year, 1, {2017, 2, 28}},
    };
    // Three rows on from 30 January pass 31 and 1 to reach 2, and the month stays. The year wheel
    // has three values, so 16 rows are five turns and one year.
    for (const auto& each : cases) {
        for (const double scale : {1, 2}) {
            show(each.from);
            scroller->setScale(scale);
            turn(each.wheel, each.rows);
            EXPECT_EQ(scroller->getDate().date(), each.to)
                << qPrintable(each.from.toString()) << " at " << scale;
            // The day wheel itself has to move when the day is cut, as from 31 January to 28
            // February, not just the date that is given out.
            EXPECT_EQ(wheel(Day)->currentValue().toInt(), each.to.day());
        }
    }
}

TEST_F(DateWheelTest, ComesToRestOnTheRowNearestTheSelectionLine) {
    // Pixels of the wheel that the finger moves up, and the rows by which the day moves on.
    const struct {
        double pull;
        int rows;
    } cases[] = {{8, 0}, {-8, 0}, {10, 1}, {-10, -1}, {26, 1}, {-26, -1}, {28, 2}, {-28, -2}};
    // Half a row is 9 pixels, so 8 falls back and 10 moves on. The next border is at 27, between
    // 26 and 28.
    for (const auto& each : cases) {
        for (const double scale : {1, 2}) {
            show({2014, 1, 15});
            scroller->setScale(scale);
            pull(Day, each.pull * scale);
            hand().lift();
            runFrames(2);
            EXPECT_EQ(scroller->getDate().date(), QDate(2014, 1, 15 + each.rows))
                << each.pull << " pixels at " << scale;
        }
    }
}

TEST_F(DateWheelTest, AWholeTurnLooksLikeNone) {
    show({2014, 1, 1});
    for (const Wheel which : {Month, Year}) {
        const QImage before = hand().screenshot();
        // For the three years this is 54 pixels. The finger stays down for the screenshot, so the
        // wheel is seen where it was pulled to, before it can snap.
        pull(which, kRow * static_cast<double>(wheel(which)->values().size()));
        EXPECT_TRUE(hand().screenshot() == before) << which;
        hand().lift();
        runFrames();
    }
}

TEST_F(DateWheelTest, AFlickGlidesSnapsAndStopsTheFrames) {
    show({2014, 1, 1});
    int changes = 0;
    wheel(Day)->change().add(lifetime_, [&] { ++changes; });
    const QPointF start = sim::Spot(wheel(Day)).point;
    hand().swipe(start, start - QPointF(0, 40), 1);

    // The change is reported once, when the wheel has come to rest, and not for the rows that pass
    // by on the way.
    runFrames(32);
    EXPECT_EQ(changes, 0);
    runFrames();
    EXPECT_EQ(changes, 1);
    // 356 pixels are 19.8 rows of 18, which snap to 20, and 20 days after the 1st is the 21st.
    EXPECT_EQ(wheel(Day)->currentValue(), "21") << "40 + 316 pixels are 20 rows";
    runFrames(2);
    EXPECT_TRUE(FrameLoop::current().idle());
}

TEST_F(DateWheelTest, FollowsOnlyItsOwnFinger) {
    show({2014, 1, 1});
    pull(Day, 2 * kRow);
    hand().press({500, 500}, 1);
    hand().moveTo({500, 100}, 1);
    hand().lift(1);
    // The touch is cancelled here instead of lifted. The wheel still settles and keeps the two
    // rows that it was pulled, from the 1st to the 3rd.
    hand().cancel();
    runFrames(2);
    EXPECT_EQ(scroller->getDate().date(), QDate(2014, 1, 3));
}

}  // namespace
}  // namespace oblanto
