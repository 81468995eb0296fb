/*
 * Drives the news list and the article page, from the publisher's news to the addresses handed to
 * the web browser. Most checks read the app's own texts, paths and bounds. The last test compares
 * pixels of the real window as well, because the web engine's page has to share that window with
 * what the stage draws. The fixture offers one complete item and one that lacks a date and an
 * article and has a file link.
 */
#include "core/modal/i_modal_resolver.h"
#include "journeys/journey_test.h"
#include "platform/display/stage.h"
#include "screens/view/components/bottom_bar.h"
#include "screens/view/news/news_list_item.h"
#include "simulator/device/monitor.h"
#include "support/web_engine.h"
#include "toolkit/components/web_browser.h"

namespace oblanto {
namespace {

using publisher::NewsArticle;
using testing::ElementsAre;
using testing::IsEmpty;

// The address of the complete item, and the sole one that these tests expect to be opened.
const QUrl kLink("https://www.oblanto.example/fyren");

struct NewsJourney : JourneyTest {
    // Runs after lighthouse has been initialised, although that is declared further down, because
    // member initialisers come before the constructor's body.
    NewsJourney() {
        publishIssues(1);
        backend().setNews(
            {lighthouse, {.title = "Utan datum", .link = "file:///etc/hosts", .description = "Kort"}});
    }

    void openList() {
        launchAndLogIn();
        app.press(symbols::ButtonNewsGraphic);
        awaitRestingScreen(segments::kNews);
    }

    void tapItem(int index) { hand().tap(app.all<NewsListItem>().at(index)); }

    // The html holds a tall box and a link to another address, both of which the web engine test
    // meets: the box by its colour, the link as an address that must not be opened.
    const NewsArticle lighthouse{
        .title = "Fyren får nytt tak",
        .link = kLink.toString(),
        .published = QDateTime({2012, 1, 3}, {9, 5}),
        .description = "Nio <b>hundra</b> pannor",
        .html =
            "<div class='factContainer' style='height: 200px'></div>"
            "<a href='https://elsewhere.example/' style='display: block; width: 100px; height: 100px'></a>"};
};

TEST_F(NewsJourney, ReloadReplacesTheListAndAFailureKeepsIt) {
    openList();
    // Three texts for an item: title, date and description. Markup is stripped from the
    // description, and a missing date leaves an empty text.
    const QStringList listed{
        "Fyren får nytt tak", "2012-01-03 kl: 09:05", "Nio hundra pannor", "Utan datum", "", "Kort"};
    EXPECT_EQ(app.texts(), listed);

    server().serve(route::kNews, Reply::error(500));
    app.press(symbols::ButtonReloadGraphic);
    closeNotice(DictionaryKeys::newsInvocationError);
    awaitRestingScreen(segments::kNews);
    EXPECT_EQ(app.texts(), listed);

    server().restore(route::kNews);
    // An empty answer is a success, so it clears the list, whereas the error above left it alone.
    backend().setNews({});
    app.press(symbols::ButtonReloadGraphic);
    app.awaitRest();
    EXPECT_THAT(app.texts(), IsEmpty());
}

TEST_F(NewsJourney, ALongListScrollsWithoutOpeningAnythingAndFitsEachOrientation) {
    NewsArticle wordy = lighthouse;
    // Long enough to wrap, so that a wider item becomes a lower one, which the checks after the
    // rotation rely on.
    wordy.description = QString("Nio hundra pannor. ").repeated(20);
    backend().setNews(std::vector(30, wordy));
    openList();
    const auto first = app.all<NewsListItem>().at(0);
    const QSizeF upright = first->bounds().size();

    hand().rotate();
    app.awaitRest();
    EXPECT_GT(first->width(), upright.width());
    EXPECT_LT(first->height(), upright.height());
    EXPECT_NEAR(sim::Spot(first).point.x(), Stage::current().stageWidth() / 2.0, 1);

    hand().drag({500, 600}, {500, 100});
    // Still being on the list shows that the drag was not taken for a tap on an item.
    awaitRestingScreen(segments::kNews);
    EXPECT_FALSE(first->visible());

    // The list is scrolled down at this point, and the single new item must be in view all the
    // same.
    backend().setNews({lighthouse});
    app.press(symbols::ButtonReloadGraphic);
    app.awaitRest();
    EXPECT_TRUE(app.shows("Nio hundra pannor"));
}

TEST_F(NewsJourney, TheConfigurationCanSendItemsToTheBrowserOrHideTheNews) {
    restartWith({.openNewsInWebBrowser = true});
    openList();
    tapItem(0);
    // The file link is refused and logged, so just the first item's address reaches the browser.
    tapItem(1);
    EXPECT_EQ(app.path(), "/news/");
    EXPECT_THAT(launchedUrls(), ElementsAre(kLink));
    EXPECT_TRUE(logText().contains("failed to open item in web browser: file:///etc/hosts"));

    restartWith({.news = false});
    // The login has outlasted the restart, so the launch leads straight to the start screen.
    app.launch();
    awaitRestingScreen(segments::kStart);
    EXPECT_FALSE(app.button(symbols::ButtonNewsGraphic));
}

TEST_F(NewsJourney, AnItemWithoutArticleOrSafeLinkOpensNothingAndBackLoadsTheListAgain) {
    openList();
    // The second item has no article, yet its page opens, with an empty browser.
    tapItem(1);
    app.awaitScreen(segments::kNewsDetails);
    EXPECT_FALSE(app.the<WebBrowser>()->html());
    app.press(symbols::ButtonOpenBrowserGraphic);
    EXPECT_THAT(launchedUrls(), IsEmpty());

    app.press(symbols::ButtonBackGraphic);
    awaitRestingScreen(segments::kNews);
    // One request from opening the list and one from coming back to it.
    EXPECT_EQ(server().requests(route::kNews).size(), 2);
    tapItem(0);
    app.awaitScreen(segments::kNewsDetails);
    app.press(symbols::ButtonOpenBrowserGraphic);
    EXPECT_THAT(launchedUrls(), ElementsAre(kLink));
}

TEST_F(NewsJourney, TheArticleKeepsItsMarginsAtEveryStageSize) {
    openList();
    tapItem(0);
    awaitRestingScreen(segments::kNewsDetails);
    const auto browser = app.the<WebBrowser>();
    const auto page = browser->childAt(0);
    const int margin = Units::mmToPx(2_mm);
    for (const QSize size : {QSize(768, 1024), QSize(768, 900), QSize(1024, 768), QSize(1024, 700)}) {
        SCOPED_TRACE(qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
        Stage::current().setSize(size);
        app.awaitRest();
        advance(33ms);
        // The margin applies on all four sides, and the bottom bar takes its height away as well.
        // If 2 mm came to 10 pixels, a stage 768 wide would leave a browser 748 wide at 10, 10.
        const QRect expected(margin, margin, size.width() - 2 * margin,
                             size.height() - BottomBar::barHeight() - 2 * margin);
        EXPECT_EQ(browser->boundsIn(Stage::current()), QRectF(expected));
        // The page inside must follow the browser's size, not keep the one it was opened with.
        EXPECT_EQ(page->bounds().size().toSize(), expected.size());
    }
}

TEST_F(NewsJourney, TheArticleIsStyledKeepsItsPlaceAndStaysBeneathADialog) {
    withWebEngine([&] {
        openList();
        sim::Monitor monitor(*this);
        tapItem(0);
        app.awaitScreen(segments::kNewsDetails);
        const auto page = [&] { return app.the<WebBrowser>()->boundsIn(Stage::current()).toRect(); };
        // The page's last pixel must be black and the one diagonally beyond it not, so the page
        // ends exactly at its bounds. The third pixel lies in the article's box, whose grey shows
        // that the style was applied.
        const auto showsArticle = [&] {
            const QImage shown = monitor.picture();
            return shown.pixelColor(page().bottomRight()) == Qt::black &&
                   shown.pixelColor(page().bottomRight() + QPoint(1, 1)) != Qt::black &&
                   shown.pixelColor(page().topRight() + QPoint(-50, 50)) == QColor("#555");
        };
        // The engine paints in its own time, so the window is polled.
        ASSERT_TRUE(monitor.waitUntil(showsArticle));

        // What opens is the item's own link and not the address in its html, as the list of opened
        // addresses shows at the end.
        monitor.click(QPointF(page().topLeft() + QPoint(50, 50)));
        ASSERT_TRUE(monitor.waitUntil([&] { return !launchedUrls().isEmpty(); }));

        app.root().context().injector().get<IModalResolver>()->requestNotice(ModalArgs("Hej"));
        const QPoint middle = sim::Spot(app.awaitDialog<NoticeViewXovel>()).point.toPoint();
        app.awaitRest();
        const QImage stage = hand().screenshot();
        // At the dialog's centre the window must show what the stage draws, so the page may not
        // cover the dialog.
        EXPECT_EQ(monitor.picture().pixelColor(middle), stage.pixelColor(middle));
        // While the dialog is up, the stage itself must be dark where the page was.
        EXPECT_LT(stage.pixelColor(page().center().x(), page().bottom() - 100).lightness(), 40)
            << "No stand-in";

        app.press(symbols::ButtonCloseGraphic);
        EXPECT_TRUE(monitor.waitUntil(showsArticle));
        EXPECT_THAT(launchedUrls(), ElementsAre(kLink));

        app.press(symbols::ButtonBackGraphic);
        awaitRestingScreen(segments::kNews);
        // Black here would mean that the page was still showing over the list.
        EXPECT_NE(monitor.picture().pixelColor(50, 500), QColor(Qt::black));
    });
}

}  // namespace
}  // namespace oblanto
