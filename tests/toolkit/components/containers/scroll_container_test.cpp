#include "toolkit/components/containers/scroll_container.h"

#include "toolkit/components/containers/builders.h"
#include "toolkit/components/layout_fixture.h"

namespace oblanto {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// A viewport of 640 x 400 on a list of cells that are 160 pixels long.
class ScrollContainerTest : public LayoutTest {
protected:
    void show(Qt::Orientation direction, int count) {
        const bool strip = direction == ScrollContainer::SCROLL_HORIZONTAL;
        cells = strip ? blocks(count, 160, 400) : blocks(count, 640, 160);
        const auto list = strip ? std::shared_ptr<ListContainer>(rowOf(cells)) : columnOf(cells);
        scroller = stage().addChild(std::make_shared<ScrollContainer>(direction, list));
        scroller->setVirtualChildren(cells);
        scroller->setSize(640, 400);
        scroller->draw();
        scroller->virtualizeChildren();
        runFrames();
    }

    /// How far the content moves to the right in each frame, until nothing ticks any more.
    std::vector<double> stepsToRest() {
        std::vector<double> steps;
        while (!FrameLoop::current().idle() && steps.size() < 100) {
            const double before = offset().x();
            runFrames();
            steps.push_back(offset().x() - before);
        }
        EXPECT_TRUE(FrameLoop::current().idle());
        std::erase(steps, 0);
        return steps;
    }

    [[nodiscard]] QPointF offset() const { return scroller->contentPosition(); }

    [[nodiscard]] std::vector<int> visibleCells() const {
        std::vector<int> indices;
        for (int i = 0; i < std::ssize(cells); ++i) {
            if (cells[i]->visible()) {
                indices.push_back(i);
            }
        }
        return indices;
    }

    DisplayObjects cells;
    std::shared_ptr<ScrollContainer> scroller;
};

TEST_F(ScrollContainerTest, FollowsTheFingerOnItsAxisAndGlidesOn) {
    show(ScrollContainer::SCROLL_HORIZONTAL, 20);
    hand().press({300, 200});
    hand().slideTo({290, 300}, 1);
    hand().slideTo({250, 300}, 4);
    EXPECT_EQ(offset(), QPointF(-50, 0));
    hand().lift();

    EXPECT_THAT(stepsToRest(),
                Pointwise(DoubleNear(0.01), {-7.5, -5.625, -4.22, -3.16, -2.37, -1.78, -1.33, -1.0, -0.75}));
}

TEST_F(ScrollContainerTest, SpringsBackFromBeyondEitherEnd) {
    show(ScrollContainer::SCROLL_HORIZONTAL, 5);
    hand().drag({300, 200}, {400, 200});
    EXPECT_THAT(stepsToRest(),
                Pointwise(DoubleNear(0.01), {-50.0, -25.0, -12.5, -6.25, -3.125, -1.56, -0.78}));

    hand().drag({600, 200}, {100, 200});
    stepsToRest();
    EXPECT_NEAR(offset().x(), -160, 1);
}

TEST_F(ScrollContainerTest, ContentThatFitsIsPutBackAtOnce) {
    show(ScrollContainer::SCROLL_HORIZONTAL, 2);
    hand().drag({300, 200}, {400, 200});
    EXPECT_THAT(stepsToRest(), ElementsAre(-100));
}

TEST_F(ScrollContainerTest, ATouchStopsAGlideOrASeekAndASecondFingerChangesNothing) {
    show(ScrollContainer::SCROLL_HORIZONTAL, 20);
    hand().swipe({600, 200}, {300, 200});
    scroller->setIndex(15);
    runFrames();
    const QPointF stopped = offset();
    hand().press({300, 200});
    hand().press({100, 100}, 1);
    runFrames();
    hand().lift(1);
    hand().slideTo({280, 200}, 1);
    EXPECT_EQ(offset(), stopped - QPointF(20, 0));

    runFrames(3);
    hand().cancel();
    EXPECT_THAT(stepsToRest(), ElementsAre());
}

TEST_F(ScrollContainerTest, ShowsCellsAfterASixteenthOfTheViewportOrAtRest) {
    show(ScrollContainer::SCROLL_HORIZONTAL, 20);
    hand().press({300, 200});
    hand().slideTo({260, 200}, 1);
    runFrames(2);
    EXPECT_THAT(visibleCells(), ElementsAre(0, 1, 2, 3));

    hand().slideTo({259, 200}, 1);
    runFrames(3);
    EXPECT_THAT(visibleCells(), ElementsAre(0, 1, 2, 3, 4));
    hand().lift();

    for (int nudge = 0; nudge < 4; ++nudge) {
        hand().drag({300, 200}, {268, 200}, 4);
        stepsToRest();
    }
    EXPECT_THAT(visibleCells(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ScrollContainerTest, ANewListShowsOnlyWhatIsInViewWhereverItIsScrolled) {
    show(ScrollContainer::SCROLL_VERTICAL, 20);
    hand().drag({300, 390}, {300, 40});
    stepsToRest();

    cells = blocks(20, 640, 160);
    const auto column = std::static_pointer_cast<VContainer>(scroller->item());
    column->setItems(cells);
    column->draw();

    EXPECT_THAT(visibleCells(), ElementsAre(2, 3, 4));
}

TEST_F(ScrollContainerTest, SeeksBringTheChildToTheMiddleOrTheContentToItsEnd) {
    show(ScrollContainer::SCROLL_HORIZONTAL, 100);
    for (const auto& [index, expected] :
         {std::pair{3, -160}, {60, -9280}, {20, -2880}, {500, -15360}, {0, 0}}) {
        scroller->setIndex(index);
        EXPECT_LE(stepsToRest().size(), 20U);
        EXPECT_NEAR(offset().x(), expected, 2) << index;
        EXPECT_TRUE(cells[std::min(index, 99)]->visible()) << index;
    }
}

TEST_F(ScrollContainerTest, AVerticalSeekCentresTheChildAndEndsEvenInASidewaysGlide) {
    show(ScrollContainer::SCROLL_VERTICAL, 100);
    hand().swipe({100, 200}, {500, 200});
    scroller->setIndex(50);
    stepsToRest();
    EXPECT_NEAR(cells[50]->boundsIn(stage()).center().y(), 200, 2);
}

TEST_F(ScrollContainerTest, ASeekWithoutItsChildDoesNothing) {
    show(ScrollContainer::SCROLL_HORIZONTAL, 20);
    scroller->setIndex(-1);
    scroller->setVirtualChildren(DisplayObjects());
    scroller->setIndex(5);
    scroller->setVirtualChildren(std::nullopt);
    scroller->setIndex(5);
    scroller->setVirtualChildren(cells);
    scroller->draw();

    EXPECT_THAT(stepsToRest(), ElementsAre());
}

TEST_F(ScrollContainerTest, KeepsItsHeightWhenOnlyItsWidthChanges) {
    show(ScrollContainer::SCROLL_VERTICAL, 20);
    scroller->setSize(100_pct, 400);
    scroller->draw();
    EXPECT_EQ(scroller->bounds(), QRectF(0, 0, 768, 400));
}

}  // namespace
}  // namespace oblanto
