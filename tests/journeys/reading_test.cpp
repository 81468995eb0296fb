/*
 * Drives the reader through a running app, from the cover on the start screen to the pages, the
 * thumbnail panel and back. The fixture's read() publishes an issue, logs in, starts listening to
 * analytics and only then opens the cover. The tests then use touches and button presses, and wait
 * for the screen to rest before they look at it. They judge the result by where the cells lie on
 * the stage, by pixels of a screenshot, by the collected reports and by the log. Pages on screen
 * are counted from 1, thumbnails and an issue's pages from 0.
 */
#include <QFile>

#include "core/navigation/i_view_resolver.h"
#include "core/signals/analytics_signal.h"
#include "journeys/journey_test.h"
#include "platform/display/stage.h"
#include "publisher/issues/bundle_writer.h"
#include "screens/view/dialogs/notice_view_xovel.h"
#include "screens/view/reader/publication_page_thumbnail.h"
#include "screens/view/reader/reader_view_xovel.h"
#include "screens/view/start/top_ten_item.h"
#include "toolkit/components/containers/scroll_container.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

class Reading : public JourneyTest {
protected:
    void read(const publisher::Issue& issue = publisher::testIssue(1, 7)) {
        backend().publish(issue);
        launchAndLogIn();
        // The listener has to be in place before the cover is tapped, or the first "opened" and
        // the first page would be missing from the reports.
        app.root().context().injector().get<AnalyticsSignal>()->add(
            lifetime_, [this](const IAnalyticsData& data) {
                const auto* view = dynamic_cast<const AnalyticsPageViewData*>(&data);
                // Page views are noted by their number, and whatever else is reported while the
                // test runs becomes "opened".
                reports << (view ? QString::number(view->page) : "opened");
            });
        tapCover();
        awaitRestingScreen(segments::kReader);
    }

    void tapCover() { hand().tap(app.the<TopTenItem>()); }

    void goBack() {
        app.press(symbols::ButtonBackGraphic);
        awaitRestingScreen(segments::kStart);
    }

    void swipeForward() {
        hand().swipe({600, 400}, {200, 400});
        app.awaitRest();
    }

    void rotate() {
        hand().rotate();
        app.awaitRest();
    }

    void openThumbnails() {
        app.press(symbols::ButtonContentGraphic);
        awaitRestingScreen("reader/thumbnavigation");
    }

    /// The pages on screen, counted from 1.
    std::vector<int> shownPages() {
        std::vector<int> pages;
        for (const auto& cell : app.all<PageListItem>()) {
            // A cell is shrunk by one unit on each side, so a neighbour that merely touches the
            // edge is not counted. On a stage 768 wide, a cell that starts at 767.5 is taken to
            // start at 768.5 and is left out.
            if (cell->boundsIn(Stage::current())
                    .adjusted(1, 1, -1, -1)
                    .intersects({{}, Stage::current().size()})) {
                pages.push_back(cell->itemIndex());
            }
        }
        return pages;
    }

    /// Null unless it is shown.
    std::shared_ptr<PublicationPageThumbnail> thumbnail(int index) {
        const auto shown = app.all<PublicationPageThumbnail>();
        const auto found = std::ranges::find(shown, index, &PublicationPageThumbnail::index);
        return found == shown.end() ? nullptr : *found;
    }

    bool barShows() { return app.button(symbols::ButtonContentGraphic) != nullptr; }

    QStringList reports;
};

TEST_F(Reading, AnIssueIsDownloadedReadAndReportedAndOpensAgainWhereItWasLeft) {
    read();
    EXPECT_THAT(shownPages(), ElementsAre(1));
    // Two swipes in portrait lead from page 1 to page 3, and the turn to landscape then pairs page
    // 3 with page 2.
    swipeForward();
    swipeForward();
    rotate();
    EXPECT_THAT(shownPages(), ElementsAre(2, 3));
    swipeForward();

    app.press(symbols::ButtonHelpGraphic);
    app.awaitScreen(segments::kInfo);
    app.press(symbols::ButtonBackGraphic);
    awaitRestingScreen(segments::kReader);
    EXPECT_THAT(shownPages(), ElementsAre(4, 5));
    // The two swipes add 2 and 3, and the turn adds 2 alone, as 3 was reported just before. The
    // next swipe brings 4 and 5. Coming back from the info screen opens the issue again at the
    // same spread, hence the second "opened 4 5".
    EXPECT_EQ(reports.join(' '), "opened 1 2 3 2 4 5 opened 4 5");

    // A weak pointer does not keep the reader alive, so once the start screen rests it shows
    // whether anything else still does.
    const std::weak_ptr<Reader> reader = app.the<Reader>();
    goBack();
    EXPECT_TRUE(reader.expired());
}

TEST_F(Reading, TheModeToggleWorksOnlyInLandscapeAndItsChoiceSurvivesTurning) {
    read();
    swipeForward();
    EXPECT_FALSE(app.the<ToggleButton>()->enabled());
    rotate();
    app.press(symbols::ButtonSinglePageGraphic);
    app.awaitRest();
    EXPECT_THAT(shownPages(), ElementsAre(2));
    // Two turns pass through portrait and end in landscape, where the single page must still be
    // the choice.
    rotate();
    rotate();
    EXPECT_THAT(shownPages(), ElementsAre(2));
    app.press(symbols::ButtonSpreadGraphic);
    app.awaitRest();
    EXPECT_THAT(shownPages(), ElementsAre(2, 3));
    EXPECT_EQ(app.the<BottomBar>()->boundsIn(Stage::current()).bottomRight(), QPointF(1024, 768));
}

// The bar shows at first and each row starts from the state the row before has left, so the order
// of the rows matters. A slip of 5 within 200ms still toggles the bar, while a slip of 6 or a time
// of 201ms leaves it as it was.
TEST_F(Reading, OnlyAShortTapOnAPageOrOnTheBarTogglesTheBar) {
    publisher::Issue issue = publisher::testIssue(1);
    // The link counts pages from 0, so "page:2" leads to page 3, which is what the test finds at
    // its end. The rows after "on a link" therefore touch page 3.
    issue.pages[0].links = {{"page:2", {0, 0, 316, 100}}};
    read(issue);
    const struct {
        const char* what;
        QPointF point;
        double slip;
        Duration time;
        bool shows;
    } touches[] = {
        {"too far", {400, 500}, 6, 50ms, true},         {"too long", {400, 500}, 0, 201ms, true},
        {"at the limits", {400, 500}, 5, 200ms, false}, {"on a link", {400, 100}, 0, 50ms, false},
        {"on a plain page", {400, 500}, 0, 50ms, true}, {"between buttons", {400, 1000}, 0, 50ms, false},
    };
    for (const auto& touch : touches) {
        hand().press(touch.point);
        advance(touch.time);
        hand().moveTo(touch.point + QPointF(touch.slip, 0));
        hand().lift();
        advance(1s);
        EXPECT_EQ(barShows(), touch.shows) << touch.what;
    }
    EXPECT_THAT(shownPages(), ElementsAre(3));
    EXPECT_TRUE(FrameLoop::current().idle());
}

TEST_F(Reading, ThumbnailsCentreOnThePageLoadAsTheyScrollInAndTurnToTheOneThatIsTapped) {
    publisher::Issue issue = publisher::testIssue(1, 20);
    // This thumbnail cannot be read as an image. It accounts for the single failure expected in
    // the log.
    issue.pages[6].thumbnail = "no picture";
    read(issue);
    for (int swipes = 0; swipes < 7; ++swipes) {
        swipeForward();
    }
    openThumbnails();
    ASSERT_TRUE(thumbnail(8));
    // Seven swipes lead to page 8, whose thumbnail has index 7. Pages 8 and 9 are a pair, and the
    // line between them, the left edge of thumbnail 8, belongs at 384, half of the 768 wide stage.
    EXPECT_NEAR(thumbnail(8)->boundsIn(Stage::current()).left(), 384, 2);
    EXPECT_FALSE(thumbnail(6));
    EXPECT_FALSE(thumbnail(12));

    const QPointF spine = thumbnail(8)->boundsIn(Stage::current()).center();
    hand().drag(spine, spine - QPointF(400, 0));
    app.awaitRest();
    // The drag starts on a thumbnail, so the unchanged path shows that it was not taken for a tap.
    EXPECT_EQ(app.path(), "/reader/thumbnavigation/");
    ASSERT_TRUE(thumbnail(12));
    hand().tap(thumbnail(12));
    awaitRestingScreen(segments::kReader);
    EXPECT_THAT(shownPages(), ElementsAre(13));
    EXPECT_EQ(logText().count("failed to load image"), 1);
}

TEST_F(Reading, AThumbnailShowsThePageToWhichItLeadsWhereverThePagesIndexesStart) {
    publisher::Issue issue = publisher::testIssue(1, 8);
    issue.firstPageIndex = 2;
    read(issue);
    swipeForward();
    openThumbnails();
    const QImage screen = hand().screenshot();
    for (const int index : {0, 1, 2, 3}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(thumbnail(index));
        // Off the page number in the middle.
        const QRectF place = thumbnail(index)->boundsIn(Stage::current());
        const QColor shown = screen.pixelColor((place.topLeft() + QPointF(10, 10)).toPoint());
        // Comparing hues leaves room for small changes in colour from scaling and encoding the
        // picture.
        EXPECT_LT(std::abs(shown.hue() - publisher::testPageColor(index).hue()), 5);
    }
    hand().tap(thumbnail(3));
    awaitRestingScreen(segments::kReader);
    EXPECT_THAT(shownPages(), ElementsAre(4));
    EXPECT_FALSE(logText().contains("failed"));
}

TEST_F(Reading, TapsOutsideTheThumbnailsCloseOnlyThePanelWhichFollowsATurn) {
    read();
    openThumbnails();
    // The sizes are in the order of the turns: the first leads to landscape, the second back to
    // portrait.
    for (const QSize screen : {QSize(1024, 768), QSize(768, 1024)}) {
        rotate();
        const QRectF strip = app.the<ScrollContainer>()->boundsIn(Stage::current());
        EXPECT_EQ(strip.bottomRight(), QPointF(screen.width(), screen.height()));
    }
    // The first tap closes the panel. The second must not reach the page beneath as a command, so
    // page 1 is still expected.
    hand().doubleTap({400, 300});
    awaitRestingScreen(segments::kReader);
    EXPECT_THAT(shownPages(), ElementsAre(1));
}

TEST_F(Reading, AnIssueThatDoesNotOpenIsDeletedAfterANoticeAndCanBeDownloadedAgain) {
    read();
    const QString file = storageFile("bundles/issue-1.qv");
    for (const QByteArray& content :
         {QByteArray("no bundle"), publisher::writeBundle(publisher::listedIssue(1))}) {
        // Each round starts in the reader, where read() or the round before has ended. The file is
        // replaced only after leaving it, so that the next tap has to open the damaged one.
        goBack();
        putFile(file, content);
        tapCover();
        app.awaitDialog<NoticeViewXovel>();
        EXPECT_TRUE(app.shows(messageFor(DictionaryKeys::bundleFailedDownload)));
        app.press(symbols::ButtonCloseGraphic);
        awaitRestingScreen(segments::kStart);
        // With the file gone, the next tap on the cover has to download the issue again instead of
        // failing on the same bytes.
        EXPECT_FALSE(QFile::exists(file));

        tapCover();
        awaitRestingScreen(segments::kReader);
        EXPECT_THAT(shownPages(), ElementsAre(1));
    }
}

TEST_F(Reading, LeavingWhileTheIssueOpensOrItsPicturesLoadLeavesNothingBehind) {
    read();
    // Nothing waits between the jump to the page and the way back, so the reader is left while its
    // pictures may still be loading.
    app.the<Reader>()->goToPage(5);
    goBack();

    const auto resolver = app.root().context().injector().get<IViewResolver>();
    resolver->request(segments::kReader, {ViewArguments::of(QString("issue-1"), -1, InventoryItem())});
    // The way back is asked for directly after the reader, before the issue has had time to open.
    resolver->retrace();
    awaitRestingScreen(segments::kStart);
    EXPECT_FALSE(logText().contains("Failed"));
}

}  // namespace
}  // namespace oblanto
