/*
 * Zooms pages by double tap and pinch, then checks the picture's bounds on the stage, the limits
 * for panning, and when the full picture replaces the preview. The helpers rest after each
 * gesture, so they show where things settle; tests about the motion itself use the hand directly.
 * Bounds taken before zooming serve as the reference, since a zoomed page may move only as far as
 * its unzoomed rim allows.
 */
#include "platform/display/stage.h"
#include "reader/reader_test.h"

namespace oblanto {
namespace {

class Zoom : public ReaderTest {
protected:
    void doubleTap(QPointF point = at(0.5, 0.5)) {
        hand().doubleTap(point);
        rest();
    }

    void pinch(double from, double to, int frames = 10) {
        hand().pinch(at(0.5, 0.5), from, to, frames);
        rest();
    }

    void drag(QPointF from, QPointF to) {
        hand().drag(from, to);
        rest();
    }

    QRectF picture() { return reader().item()->adapter().boundsIn(Stage::current()); }
    // This tells the adapter's mode, not whether the full picture is visible at the moment.
    bool sharp() { return reader().item()->adapter().mode() == ImageAdapterMode::reading; }
};

TEST_F(Zoom, ADoubleTapZoomsAboutItsPointByTheDevicesFactorAndBack) {
    for (const auto& [model, factor] :
         {std::pair{sim::DeviceModel::Tablet, 2}, {sim::DeviceModel::Phone, 3}}) {
        close();
        restartAs(model);
        open(4);
        const QRectF whole = picture();
        const QPointF point = at(0.3, 0.6);
        // Taken before the zoom, this is the spot on the page under the finger. Mapped back
        // afterwards, it must give the same point on the stage.
        const QPointF onPage = cell(1).globalToLocal(point);
        doubleTap(point);
        EXPECT_EQ(zoom().zoom(), factor);
        EXPECT_EQ(cell(1).localToGlobal(onPage), point);
        doubleTap();
        EXPECT_EQ(picture(), whole);
    }
}

TEST_F(Zoom, APinchFollowsTheFingersBetweenItsLimitsAndLeavesTheStripAlone) {
    open(4);
    const QRectF whole = picture();
    const double stripX = reader().pageContainer().x();
    // The fingers spread by 10 pixels on 400, a mere 2.5 percent, and that must not count as a
    // pinch. From 200 to 500 is a ratio of 2.5, which the zoom then takes on exactly.
    pinch(400, 410, 20);
    EXPECT_FALSE(zoom().zoomed()) << "trembling fingers";
    pinch(200, 500);
    EXPECT_NEAR(zoom().zoom(), 2.5, 1e-6);
    EXPECT_NEAR(picture().center().x(), whole.center().x(), 1);
    // Spreading the fingers sevenfold asks for more than the limit. The zoom has to come close to
    // 6 without passing it.
    pinch(100, 700, 30);
    EXPECT_THAT(zoom().zoom(), testing::AllOf(testing::Gt(5.5), testing::Le(6)));
    pinch(700, 70);
    EXPECT_FALSE(zoom().zoomed());
    EXPECT_EQ(picture(), whole);
    EXPECT_EQ(reader().pageContainer().x(), stripX);
}

TEST_F(Zoom, APreviewHasNoMorePixelsThanAreShownUntilItIsEnlarged) {
    const publisher::Issue issue = publisher::heavyIssue(1, 1);
    open(issue);
    const auto preview = cell(1).adapter().previewImage();
    EXPECT_EQ(preview->image().size(), picture().size().toSize());

    doubleTap();
    // The preview now has all the pixels of its source, but its width and height within the cell
    // stay the same. If they grew along, the page would jump in size.
    EXPECT_EQ(preview->image().size(), QImage::fromData(issue.pages[0].preview).size());
    EXPECT_NEAR(preview->width(), cell(1).itemWidth(), 1e-6);
    EXPECT_NEAR(preview->height(), cell(1).itemHeight(), 1e-6);
}

TEST_F(Zoom, APinchThatIsLetGoRunsOn) {
    open(4);
    hand().press({300, 500}, 0);
    hand().press({400, 500}, 1);
    hand().slideTo({500, 500}, 5, 1);
    hand().lift(1);
    hand().lift(0);
    // The fingers went from 100 to 200 pixels apart, which makes 2. What comes on top after rest()
    // is the run-on from their speed.
    EXPECT_NEAR(zoom().zoom(), 2, 1e-6);
    rest();
    EXPECT_NEAR(zoom().zoom(), 2.26, 0.02);
}

TEST_F(Zoom, AZoomedPagePansToItsEdgeAndTurnsOnlyWhenPulledHalfAway) {
    open(4);
    swipeForward();
    const QRectF whole = picture();
    doubleTap();
    hand().swipe({400, 500}, {500, 500});
    rest();
    // Zoomed twice about the middle of a 768 pixel stage, the picture begins at -384. The finger
    // adds 100 pixels, so more than 150 can only come from gliding.
    EXPECT_GT(picture().left(), -384 + 150) << "it glides on";
    hand().swipe({200, 100}, {600, 900});
    rest();
    EXPECT_EQ(mainIndex(), 2);
    EXPECT_EQ(picture().topLeft(), whole.topLeft()) << "at its corner, with the rim that it has unzoomed";

    // The page is at its left edge already, so the whole drag, 0.6 of the width, pulls it away.
    // That is more than half, and the reader goes back a page and drops the zoom.
    drag(at(0.2, 0.5), at(0.8, 0.5));
    EXPECT_EQ(mainIndex(), 1);
    EXPECT_FALSE(zoom().zoomed());
}

TEST_F(Zoom, TheBlankRimStaysOutOfViewAndNoPartOfThePageOutOfReach) {
    publisher::Issue issue = publisher::testIssue(1);
    // A page half as wide as it is high leaves blank strips at its sides, and these must not come
    // into view once the page is wide enough to cover the stage.
    issue.pages[0].size = {200, 400};
    open(issue);
    pinch(100, 400);
    for (int drags = 0; drags < 3; ++drags) {
        drag(at(0.3, 0.5), at(0.6, 0.5));
    }
    EXPECT_NEAR(picture().left(), 0, 1);

    // The first double tap zooms out and the second zooms in again, by another factor than the
    // pinch. Limits kept from the pinch would be wrong here.
    doubleTap();
    doubleTap();
    drag(at(0.3, 0.5), at(0.6, 0.5));
    EXPECT_GE(picture().left(), 0) << "the rim of the earlier zoom must not count";
}

TEST_F(Zoom, AZoomedPagePansNoFurtherAboveOrBelowThanItsUnzoomedRim) {
    for (const auto model : {sim::DeviceModel::Tablet, sim::DeviceModel::Phone}) {
        for (const bool pinched : {true, false}) {
            SCOPED_TRACE(pinched ? "pinch" : "double tap");
            close();
            restartAs(model);
            open(4);
            const QRectF whole = picture();
            // Without a rim above the page, the checks below couldn't tell the rim from the edge
            // of the stage.
            ASSERT_GT(whole.top(), 10);
            pinched ? pinch(200, 400) : doubleTap();
            drag(at(0.5, 0.1), at(0.5, 0.9));
            EXPECT_NEAR(picture().top(), whole.top(), 1);
            // At the phone's factor of 3 the page has up to two stage heights to travel, and a
            // drag covers 0.8 of one. That takes three drags, and the fourth pushes against the
            // limit.
            for (int drags = 0; drags < 4; ++drags) {
                drag(at(0.5, 0.9), at(0.5, 0.1));
            }
            EXPECT_NEAR(picture().bottom(), whole.bottom(), 1);
        }
    }
}

TEST_F(Zoom, TheFullPictureShowsOnlyWhileAZoomedPageStandsStill) {
    open(4);
    swipeForward();
    EXPECT_EQ(cell(2).state(), PageState::previewLoaded);
    doubleTap();
    ASSERT_TRUE(sharp());
    const auto full = cell(2).adapter().mainImage();
    EXPECT_EQ(full->image().size(), publisher::kTestPageSize);

    hand().press({400, 500});
    // The finger is still down, so the page counts as moving and the full picture is hidden,
    // though it stays loaded.
    hand().slideTo({380, 500}, 2);
    EXPECT_FALSE(full->visible());
    hand().lift();
    rest();
    EXPECT_TRUE(full->visible());

    hold(AspectRatio::Landscape);
    EXPECT_FALSE(zoom().zoomed());
    EXPECT_FALSE(full->visible());
}

TEST_F(Zoom, APageThatFillsATabletsWidthTurnsSharpAfterAPause) {
    open(4);
    hold(AspectRatio::Landscape, ReaderMode::SINGLE);
    EXPECT_TRUE(sharp());

    hand().swipe(at(0.7, 0.5), at(0.3, 0.5));
    ASSERT_TRUE(runUntil([&] { return !reader().pageContainer().moving(); }));
    // The pause counts from the moment the strip stops: after 14 frames the cell still has just
    // its preview, and the 15th starts the load.
    runFrames(14);
    EXPECT_EQ(cell(2).state(), PageState::previewLoaded);
    runFrames(1);
    EXPECT_NE(cell(2).state(), PageState::previewLoaded);

    drag(at(0.9, 0.5), at(0.2, 0.5));
    EXPECT_EQ(mainIndex(), 3);
    EXPECT_TRUE(sharp()) << "also after a finger that rested before it lifted";

    open(4);
    EXPECT_TRUE(sharp()) << "also when the preview arrives after the wish for more";
}

TEST_F(Zoom, ZoomingOutOfAPageThatFillsTheWidthLeavesNoGapAboveIt) {
    open(4);
    hold(AspectRatio::Landscape, ReaderMode::SINGLE);
    // One tap is near the top and the other near the bottom, so zooming in and out have different
    // fixed points. The page has to return to its top edge all the same.
    doubleTap(at(0.5, 0.1));
    doubleTap(at(0.5, 0.9));
    EXPECT_EQ(picture().topLeft(), QPointF(0, 0));
}

}  // namespace
}  // namespace oblanto
