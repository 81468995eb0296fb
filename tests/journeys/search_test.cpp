
/*
 * Searches issues through the running app in three ways: on the server, in the downloaded issues
 * only, and inside the issue being read. The constructor publishes two issues before a test
 * launches the app. The helpers then move between start, search and reader, and each waits for its
 * screen to rest. Hits are checked by their captions, and the page that a hit opens by its colour
 * in a screenshot, since each place in an issue has a known one. The server's list of requests
 * tells whether a search or a download went over the network.
 */
#include "foundation/data/sql_runner.h"
#include "journeys/journey_test.h"
#include "platform/display/stage.h"
#include "platform/storage/file_system.h"
#include "screens/view/components/network_state_display.h"
#include "screens/view/dialogs/busy_view_xovel.h"
#include "screens/view/dialogs/confirm_view_xovel.h"
#include "screens/view/search/publication_search_result_list_item.h"
#include "screens/view/search/search_result_list_item.h"
#include "screens/view/search/search_screen.h"
#include "screens/view/start/top_ten_item.h"
#include "support/real_window.h"
#include "toolkit/components/checkbox.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The search button leads here from within the reader, and to segments::kSearch from elsewhere.
constexpr auto kInIssueSearch = "reader/publicationsearch";

/// Two issues of 24 pages, both with Östersund on page 3.
struct SearchJourney : JourneyTest {
    SearchJourney() {
        for (const int number : {1, 2}) {
            publisher::Issue issue = publisher::testIssue(number, 24);
            // The angle brackets and the ampersand would vanish or garble the line if a result
            // were shown as markup without being escaped.
            issue.pages[2].text = "Vinter i <Östersund> & Åre";
            backend().publish(issue);
        }
    }

    void openSearch(const QString& path = segments::kSearch) {
        app.press(symbols::ButtonSearchGraphic);
        awaitRestingScreen(path);
    }

    void goBackTo(const QString& path) {
        app.press(symbols::ButtonBackGraphic);
        awaitRestingScreen(path);
    }

    void readNewestIssue() {
        hand().tap(app.all<TopTenItem>().at(0));
        awaitRestingScreen(segments::kReader);
    }

    void search(const QString& phrase) {
        app.search(phrase);
        // The search stays on its screen, whichever of the two that is. It must end without a
        // notice; tests that expect a failure call app.search() themselves.
        awaitRestingScreen(app.path());
    }

    /// Downloads the newest issue, and searches the downloaded ones only.
    void findInDownloadedIssue(const QString& phrase) {
        launchAndLogIn();
        // Reading the newest issue is what downloads it. Issue 1 stays on the server, so a search
        // limited to downloaded issues can find issue 2 only.
        readNewestIssue();
        goBackTo(segments::kStart);
        openSearch();
        hand().tap(app.the<Checkbox>());
        search(phrase);
    }

    /// Of the hits in view.
    QStringList captions() { return app.texts(app.the<HitList>().get()).filter(" Nr "); }
    std::shared_ptr<HitCell> hit(int index) { return app.all<HitCell>().at(index); }

    bool readerShowsPage(int index) {
        // A quarter of the width is clear of the page number in the middle, and in a landscape
        // spread it lies on the left page. On a stage of 768 by 1024 the point is (192, 512). The
        // index counts from 0, so 2 stands for page 3.
        return showsPage({Stage::current().stageWidth() / 4.0, Stage::current().stageHeight() / 2.0}, index);
    }

    /// Whether the point of the stage has the colour of the page at that place in the issue.
    bool showsPage(QPointF point, int index) {
        const QColor shown = hand().screenshot().pixelColor(point.toPoint());
        return std::abs(shown.hue() - publisher::testPageColor(index).hue()) < 5;
    }

    void swipeForward() {
        hand().swipe({600, 400}, {200, 400});
        app.awaitRest();
    }
};

TEST_F(SearchJourney, AHitDownloadsItsIssueAndOpensItsPageAndBackRepeatsTheSearch) {
    launchAndLogIn();
    openSearch();
    search("östersund");
    ASSERT_THAT(captions(), ElementsAre("SIDA 3 Nr 2 / 2012-01-02", "SIDA 3 Nr 1 / 2012-01-01"));
    EXPECT_TRUE(app.shows("Vinter i <Östersund> & Åre"));

    // The newest issue comes first, so hit 1 belongs to issue 1, which has not been downloaded
    // yet.
    hand().tap(hit(1));
    awaitRestingScreen(segments::kReader);
    EXPECT_TRUE(readerShowsPage(2));

    goBackTo(segments::kSearch);
    EXPECT_EQ(app.the<SearchForm>()->text(), "östersund");
    // One request came from the search itself and one from coming back to it.
    EXPECT_EQ(server().requests(route::kSearch).size(), 2);
    // The repeated search must show the new state of each issue: number 2 can still be downloaded,
    // number 1 is complete.
    EXPECT_EQ(app.the<CornerStatus>(hit(0).get())->currentFrame(), CornerStatus::DOWNLOADABLE);
    EXPECT_EQ(app.the<CornerStatus>(hit(1).get())->currentFrame(), CornerStatus::NONE);
    EXPECT_EQ(app.the<LoadBar>(hit(1).get())->progress(), 1);

    goBackTo(segments::kStart);
    // Opening the search from the start screen begins afresh, unlike coming back to it from a hit.
    openSearch();
    EXPECT_EQ(app.the<SearchForm>()->text(), "");
    EXPECT_THAT(app.texts(app.the<HitList>().get()), IsEmpty());
}

TEST_F(SearchJourney, OfflineOrWhenAskedToItSearchesTheDownloadedIssuesOnly) {
    findInDownloadedIssue("östersund");
    EXPECT_THAT(captions(), ElementsAre("SIDA 3 Nr 2 / 2012-01-02"));
    // A search in the downloaded issues shows the text in small letters with the match in
    // capitals, where the server's hits keep the text as it was published.
    EXPECT_TRUE(app.shows("vinter i <ÖSTERSUND> & åre"));

    goBackTo(segments::kStart);
    setOnline(false);
    openSearch();
    // The blank at the end of the phrase must not keep page 4 from being found.
    search("sida 4 ");
    EXPECT_THAT(captions(), ElementsAre("SIDA 4 Nr 2 / 2012-01-02"));
    EXPECT_EQ(app.all<NetworkStateDisplay>().size(), 1);
    EXPECT_THAT(server().requests(route::kSearch), IsEmpty());
}

TEST_F(SearchJourney, DecliningToFetchAMissingIssueAgainRepeatsWhatWasSubmitted) {
    findInDownloadedIssue("östersund");
    // This clears the checkbox again but submits nothing. The search repeated after the refusal
    // must still be limited to downloaded issues. As the only one has lost its file, it finds
    // nothing, while a search that followed the checkbox would get hits from the server.
    hand().tap(app.the<Checkbox>());
    deleteFile(storagePath("bundles/issue-2.qv"));

    hand().tap(hit(0));
    app.awaitDialog<ConfirmViewXovel>();
    app.press(symbols::ButtonRejectGraphic);

    app.await("the search to find nothing", [&] { return app.shows("Inga träffar"); });
}

TEST_F(SearchJourney, NoHitsAreToldAndAFailureLeavesTheHitsOnShow) {
    // A time-out that comes before the next ping, which a leap of the clock would time out as well.
    configure(backend().configuration().replace(R"(searchTimeout value="600000")",
                                                R"(searchTimeout value="30000")"),
              backend().certificatePem());
    launchAndLogIn();
    openSearch();
    search("Kiruna");
    EXPECT_THAT(app.texts(app.the<HitList>().get()), ElementsAre("Inga träffar"));
    search("Åre");
    EXPECT_FALSE(app.shows("Inga träffar"));

    // The two hits for "Åre" are on show from here on, and neither the error nor the time-out may
    // clear them.
    server().serve(route::kSearch, Reply::error(500));
    app.press(symbols::ButtonOkGraphic);
    closeNotice(DictionaryKeys::searchFailed);
    awaitRestingScreen(segments::kSearch);

    server().restore(route::kSearch);
    server().deliver(route::kSearch, {.stall = true});
    app.press(symbols::ButtonOkGraphic);
    app.await("the stall", [&] { return server().stalled() == 1; });
    // The time-out was set to 30 seconds. After 21 of them the busy dialog is up, and 9 more reach
    // the limit.
    advance(21s);
    app.awaitDialog<BusyViewXovel>();
    advance(9s);
    closeNotice(DictionaryKeys::searchTimeout);
    EXPECT_EQ(captions().size(), 2);
}

TEST_F(SearchJourney, ADragScrollsTheHitsAndANewSearchStartsAtTheTop) {
    launchAndLogIn();
    openSearch();
    search("sida");
    // Only the hits in view have cells, so there are few captions however many pages match.
    EXPECT_LT(captions().size(), 5);

    for (int drags = 0; drags < 3; ++drags) {
        hand().swipe({400, 850}, {400, 300});
        app.awaitRest();
    }
    EXPECT_FALSE(app.shows("SIDA 1 Nr 2"));
    // Each swipe starts on the list of hits, and none of them may count as a tap that downloads an
    // issue.
    EXPECT_THAT(server().requests(route::kBundle), IsEmpty());

    search("Åre");
    EXPECT_EQ(captions().size(), 2);
    EXPECT_EQ(app.the<HitList>()->contentPosition(), QPointF(0, 0));
}

TEST_F(SearchJourney, AHitInsideAnIssueTurnsTheReaderToItsPage) {
    restartAs(sim::DeviceModel::Phone);
    launchAndLogIn();
    readNewestIssue();
    openSearch(kInIssueSearch);
    search("Kiruna");
    EXPECT_TRUE(app.shows("Inga träffar"));
    search("ÖSTERSUND");
    ASSERT_THAT(captions(), ElementsAre("SIDA 3 Nr 2 / 2012-01-02"));
    EXPECT_EQ(app.all<Bitmap>(app.the<AsyncThumbnail>().get()).size(), 1);
    hand().hold(AspectRatio::Landscape);
    // On a phone the search keeps its upright stage when the device is held sideways. The reader,
    // at the end of the test, does turn.
    EXPECT_LT(Stage::current().stageWidth(), Stage::current().stageHeight());
    hand().hold(AspectRatio::Portrait);

    // The second tap comes while the first is already opening the page, and must not disturb it.
    hand().doubleTap(hit(0));

    awaitRestingScreen(segments::kReader);
    EXPECT_TRUE(readerShowsPage(2));
    hand().hold(AspectRatio::Landscape);
    EXPECT_GT(Stage::current().stageWidth(), Stage::current().stageHeight());
}

TEST_F(SearchJourney, EverySearchShowsAndOpensTheHitsPageWhereverThePagesIndexesStart) {
    publisher::Issue issue = publisher::testIssue(2, 24);
    issue.pages[2].text = "Vinter i <Östersund> & Åre";
    // With indexes that start at 2, the third page has index 4 but is still at place 2. Mixing up
    // the two would open or picture the wrong page.
    issue.firstPageIndex = 2;
    backend().publish(issue);
    const QString caption = "SIDA 3 Nr 2 / 2012-01-02";
    launchAndLogIn();
    openSearch();
    search("östersund");
    // The server searches both issues, so only the first hit is compared. value(0) gives an empty
    // string when there is no hit, and the assertion then fails in an orderly way.
    ASSERT_EQ(captions().value(0), caption);
    hand().tap(hit(0));
    awaitRestingScreen(segments::kReader);
    EXPECT_TRUE(readerShowsPage(2));

    // Moving off page 3 before each further search makes sure that the reader really turns back to
    // it, rather than still showing it from before.
    swipeForward();
    openSearch(kInIssueSearch);
    search("östersund");
    EXPECT_THAT(captions(), ElementsAre(caption));
    // Off the page number in the middle.
    const QRectF picture = app.the<Bitmap>(app.the<AsyncThumbnail>().get())->boundsIn(Stage::current());
    EXPECT_TRUE(showsPage(picture.topLeft() + QPointF(10, 10), 2));
    hand().tap(hit(0));
    awaitRestingScreen(segments::kReader);
    EXPECT_TRUE(readerShowsPage(2));

    swipeForward();
    goBackTo(segments::kSearch);
    hand().tap(app.the<Checkbox>());
    search("östersund");
    EXPECT_THAT(captions(), ElementsAre(caption));
    hand().tap(hit(0));
    awaitRestingScreen(segments::kReader);
    EXPECT_TRUE(readerShowsPage(2));
    EXPECT_FALSE(logText().contains("Failed to load thumbnail"));
}

TEST_F(SearchJourney, ADatabaseThatFailsIsToldByBothSearches) {
    launchAndLogIn();
    openSearch();
    search("Åre");
    hand().tap(hit(0));
    awaitRestingScreen(segments::kReader);
    openSearch(kInIssueSearch);
    // The table goes only after the issue is open, since the download and the reader are not what
    // is meant to fail here.
    app.root().context().injector().get<SQLRunner>()->execute(SQLRunnable<>::create("DROP TABLE Inventory"));

    app.search("Åre");
    closeNotice(DictionaryKeys::searchFailed);
    awaitRestingScreen(kInIssueSearch);

    goBackTo(segments::kReader);
    // Going back repeats the earlier search, which now fails too. Its notice comes up before the
    // screen can rest, so goBackTo() would not do.
    app.press(symbols::ButtonBackGraphic);
    closeNotice(DictionaryKeys::searchFailed);
    EXPECT_EQ(app.path(), "/search/");
}

TEST_F(SearchJourney, PicturesAndTextsKeepApartOnEveryDeviceEitherWayUpAtAnyRatio) {
    const auto expectTidyHits = [&] {
        search("sida");
        for (int turn = 0; turn < 2; ++turn) {
            // The stage is asked for anew on each turn, as its width and height may have changed
            // places. After two turns the device is held as at the start.
            const Stage& stage = Stage::current();
            const QRectF box = hit(0)->boundsIn(stage);
            EXPECT_NEAR(box.center().x(), stage.stageWidth() / 2.0, 1.5);
            EXPECT_GT(box.top(), app.the<SearchForm>()->item()->boundsIn(stage).bottom());
            EXPECT_LT(app.the<Bitmap>(hit(0).get())->boundsIn(stage).right(),
                      app.the<HtmlLabel>(hit(0).get())->boundsIn(stage).left());
            expectTheWindowToShowTheStage();
            hand().rotate();
            app.awaitRest();
        }
    };
    for (const double ratio : {1.0, 2.0}) {
        atPixelRatio(ratio, [&] {
            for (const sim::DeviceModel model : sim::kDeviceModels) {
                SCOPED_TRACE(qPrintable(nameOf(model)));
                environment().device = deviceInfoOf(model);
                // One login for each ratio is enough. The launches that follow, also on the other
                // models, are expected to reach the start screen by themselves.
                if (model == sim::kDeviceModels.front()) {
                    launchAndLogIn();
                }
                app.launch();
                awaitRestingScreen(segments::kStart);
                openSearch();
                expectTidyHits();
                hand().tap(hit(0));
                awaitRestingScreen(segments::kReader);
                openSearch(kInIssueSearch);
                expectTidyHits();
            }
        });
    }
}

}  // namespace
}  // namespace oblanto
