/*
 * Drives the strip of pages with simulated fingers and device turns, then checks where it rests,
 * which pages were reported as viewed and which cells hold pictures. Gestures are mostly followed
 * by rest(), since the strip moves on and pictures load after the finger is gone. Main indexes are
 * cell numbers, one higher than the page, and in landscape spreads they are even. The expected
 * views use cell numbers too.
 */
#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "reader/reader_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Paging : public ReaderTest {
protected:
    // A cell counts as filled when its adapter has children, whether or not the cell is on screen.
    std::vector<int> cellsWithPictures() {
        std::vector<int> indexes;
        for (const PageCell& each : reader().items()) {
            if (each->adapter().numChildren() > 0) {
                indexes.push_back(each->itemIndex());
            }
        }
        return indexes;
    }
};

TEST_F(Paging, SwipesTurnOnePageAndStopAtBothEnds) {
    open(3);
    // The first and fourth swipes push against an end and must leave the page as it is. They add
    // nothing to the views either, which is why five swipes and the opening give just four
    // entries.
    for (const auto& [forward, page] : {std::pair{false, 0}, {true, 1}, {true, 2}, {true, 2}, {false, 1}}) {
        forward ? swipeForward() : swipeBack();
        EXPECT_EQ(mainIndex(), page + 1);
        EXPECT_TRUE(showsPage(page, at(0, 0.5)));
        // The same page at the left edge and in the last pixel column means that the strip stopped
        // flush, not between two pages.
        EXPECT_TRUE(showsPage(page, at(1, 0.5) - QPointF(1, 0)));
    }
    EXPECT_EQ(takeViews(), "L1 L2 L3 L2");
}

TEST_F(Paging, TheStripFollowsTheFingerAndOnlySpeedOrHalfAPageTurnsIt) {
    open(6);
    const double start = reader().pageContainer().x();
    hand().press({500, 500});
    hand().slideTo({400, 520}, 5);
    EXPECT_EQ(reader().pageContainer().x(), start - 100);
    hand().lift();
    rest();
    EXPECT_EQ(mainIndex(), 1) << "20 pixels a frame is no swipe";

    // This is 105 pixels in 5 frames, 21 a frame, against 20 a frame above: the limit for a swipe
    // lies between them.
    hand().swipe({500, 500}, {395, 500}, 5);
    rest();
    EXPECT_EQ(mainIndex(), 2);

    // The finger covers 0.45 of the width here and 0.55 in the next drag, one on each side of half
    // a page.
    hand().drag(at(0.9, 0.5), at(0.45, 0.5));
    rest();
    EXPECT_EQ(mainIndex(), 2);
    hand().drag(at(0.9, 0.5), at(0.35, 0.5));
    rest();
    EXPECT_EQ(mainIndex(), 3);
}

TEST_F(Paging, ADragFollowsItsOwnFingerToItsEndWhateverAnotherFingerDoes) {
    open(6);
    const double start = reader().pageContainer().x();
    hand().press({600, 500}, 0);
    hand().slideTo({550, 500}, 5, 0);
    hand().press({200, 300}, 1);
    runFrames(2);
    hand().lift(1);
    runFrames(2);
    // 400 pixels in 25 frames are 16 a frame, too slow for a swipe. The page turns because the
    // finger has covered 450 pixels in all, more than half the width, so the second finger must
    // not have reset the drag.
    hand().slideTo({150, 500}, 25, 0);
    EXPECT_NEAR(reader().pageContainer().x(), start - 450, 20);
    hand().lift(0);
    rest();
    EXPECT_EQ(mainIndex(), 2);
}

TEST_F(Paging, FacingPagesMeetAtTheSpineOnEveryDevice) {
    for (const auto model : {sim::DeviceModel::Phone, sim::DeviceModel::Tablet, sim::DeviceModel::TabletHd}) {
        close();
        restartAs(model);
        hold(AspectRatio::Landscape);
        open(4);
        swipeForward();
        EXPECT_TRUE(showsPage(1, at(0.5, 0.3) - QPointF(1, 0)));
        EXPECT_TRUE(showsPage(2, at(0.5, 0.3)));
    }
}

TEST_F(Paging, TheLastSpreadHoldsTheLastPageWithOddAndEvenCounts) {
    hold(AspectRatio::Landscape);
    for (const int pageCount : {4, 5}) {
        open(publisher::testIssue(pageCount, pageCount));
        // Two swipes lead from cell 0 to cell 4, and the third must change nothing. With four
        // pages the last one sits in cell 4, on the left; with five it sits in cell 5, on the
        // right.
        for (int swipes = 0; swipes < 3; ++swipes) {
            swipeForward();
        }
        EXPECT_EQ(mainIndex(), 4);
        EXPECT_TRUE(showsPage(pageCount - 1, at(pageCount == 4 ? 0.25 : 0.75, 0.3)));
    }
}

TEST_F(Paging, APageIsViewedOnceWhenItComesOnScreen) {
    using enum AspectRatio;
    const struct {
        AspectRatio held;
        std::optional<int> jump;
        const char* views;
    } steps[] = {
        {Portrait, {}, "L1"},  {Landscape, {}, ""},  {Portrait, {}, ""},   {Portrait, 2, "L3"},
        {Landscape, {}, "L2"}, {Landscape, {}, ""},  {Portrait, {}, ""},   {Portrait, 3, "L4"},
        {Landscape, {}, "R5"}, {Landscape, 5, "L6"}, {Landscape, 0, "R1"}, {Landscape, 1, "L2 R3"},
    };
    open(6);
    // The steps build on each other. Turning to landscape on page 2 adds its neighbour alone,
    // "L2", and turning back adds nothing, because that page was on screen already.
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        hold(step.held);
        if (step.jump) {
            reader().goToPage(*step.jump);
        }
        EXPECT_EQ(takeViews(), step.views);
    }
}

TEST_F(Paging, OnlyThePagesAroundTheCurrentOnesHoldPictures) {
    open(12);
    // The window around cell 1 also takes in cell 0, but that one has no page and so no picture.
    EXPECT_THAT(cellsWithPictures(), ElementsAre(1, 2));
    swipeForward();
    swipeForward();
    EXPECT_THAT(cellsWithPictures(), ElementsAre(2, 3, 4));

    // There is no rest between the jumps, so the pictures for page 10 may still be loading when
    // page 6 takes over.
    reader().goToPage(10);
    reader().goToPage(6);
    rest();
    EXPECT_THAT(cellsWithPictures(), ElementsAre(6, 7, 8)) << "pictures that arrive too late are dropped";
    hold(AspectRatio::Landscape);
    EXPECT_THAT(cellsWithPictures(), ElementsAre(4, 5, 6, 7, 8, 9));
}

TEST_F(Paging, APageGoneToBeforeTheFirstLayoutHasNoMorePixelsThanAreShown) {
    open(publisher::heavyIssue(1, 8), 3);
    // Page 3 is in cell 4, so the window covers cells 3 to 5. If the reader had filled its cells
    // before the jump, others would hold pictures.
    ASSERT_THAT(cellsWithPictures(), ElementsAre(3, 4, 5));
    for (const int index : {3, 4, 5}) {
        const ImageAdapter& adapter = cell(index).adapter();
        EXPECT_EQ(adapter.previewImage()->image().size(),
                  pixelSizeOf(adapter.boundsIn(Stage::current()).size()))
            << "cell " << index;
    }
}

TEST_F(Paging, AnIssueOpensWhereItWasLeft) {
    open(4);
    swipeForward();
    open(publisher::testIssue(2));
    EXPECT_EQ(mainIndex(), 1);
    open(4);
    EXPECT_TRUE(showsPage(1));
}

TEST_F(Paging, BrokenPagesStayBlankAndTheOthersReadNormally) {
    publisher::Issue issue = publisher::testIssue(1, 4);
    issue.pages[0].size = {0, 400};
    issue.pages[1].preview = "no picture";
    // Two negative sides still give a positive ratio, so a check of the ratio alone would let this
    // page through.
    issue.pages[2].size = {-316, -400};
    open(issue);
    for (int blank = 1; blank <= 3; ++blank) {
        EXPECT_EQ(mainIndex(), blank);
        EXPECT_FALSE(cell(blank).visible());
        hand().pinch(at(0.5, 0.5), 200, 400);
        hand().pinch(at(0.5, 0.5), 400, 100);
        rest();
        swipeForward();
    }
    EXPECT_TRUE(showsPage(3, at(0, 0.5)));
    EXPECT_EQ(logText().count("Failed to load page: 1"), 1);

    // At cell 4 the window no longer held cell 2, the page with the unreadable preview. Going back
    // to cell 3 takes it in again and starts a second attempt.
    swipeBack();
    EXPECT_EQ(logText().count("Failed to load page: 1"), 2) << "it tries again when it is back in the window";
}

TEST_F(Paging, AReaderCanBeClosedInMidSwipeWithPicturesOnTheirWay) {
    open(8);
    reader().goToPage(5);
    hand().press(at(0.5, 0.5));
    hand().moveTo(at(0.4, 0.5));
    // A weak pointer doesn't keep the cell alive. That it has expired at the end shows that
    // neither the unfinished swipe nor a pending load holds on to it.
    const std::weak_ptr<PageListItem> current = reader().item();
    close();
    hand().lift();
    rest();
    EXPECT_TRUE(current.expired());
    EXPECT_THAT(logText().toStdString(), testing::Not(HasSubstr("Failed")));
}

TEST_F(Paging, APageThatFillsTheWidthScrollsAlongOneAxisWithinItsEdges) {
    open(4);
    hold(AspectRatio::Landscape, ReaderMode::SINGLE);
    const double start = reader().pageContainer().x();
    hand().press({500, 600});
    // The finger moves 60 pixels sideways and 200 up. The larger part picks the axis, and the
    // sideways part is dropped, so the strip stays where it is.
    hand().slideTo({440, 400}, 4);
    EXPECT_EQ(reader().pageContainer().x(), start);
    EXPECT_EQ(zoom().container().y(), -200);
    hand().slideTo({440, 0}, 4);
    hand().lift();
    rest();
    EXPECT_NEAR(cell(1).boundsIn(Stage::current()).bottom(), 768, 0.01);

    swipeForward();
    EXPECT_EQ(cell(2).boundsIn(Stage::current()).topLeft(), QPointF(0, 0));
}

}  // namespace
}  // namespace oblanto
