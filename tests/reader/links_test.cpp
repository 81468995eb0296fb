/*
 * Puts link areas on the first page of an issue, taps them, and looks at what comes out: an
 * address launched by the system, a jump of the reader, or a warning in the log. Points are given
 * in page coordinates and mapped to the stage at the moment of the tap, so the same numbers hold
 * at any zoom. The last test sets up a link layer without a reader around it.
 */
#include "platform/display/stage.h"
#include "reader/reader_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

constexpr QRect kArea{100, 100, 100, 50};
constexpr QPointF kInside{150, 125};

class Links : public ReaderTest {
protected:
    // Each call opens the same issue anew, and a reopened issue starts where it was left. Going to
    // page 0 brings the links back on screen after a test has jumped away.
    void openWith(std::vector<publisher::Link> links) {
        publisher::Issue issue = publisher::testIssue(1, 5);
        issue.pages[0].links = std::move(links);
        open(issue);
        reader().goToPage(0);
        rest();
    }

    QPointF onStage(QPointF pagePoint) { return cell(1).adapter().localToGlobal(pagePoint); }

    void tap(QPointF pagePoint) {
        hand().tap(onStage(pagePoint));
        rest();
        advance(1s);
    }

    qsizetype warnings() { return logText().count("failed to navigate to URL"); }
};

TEST_F(Links, OnlyWebAndMailAddressesReachTheSystem) {
    for (const char* url : {"http://a.example/", "https://b.exa\uE001mple/", "mailto:c@example.org"}) {
        openWith({{url, kArea}});
        tap(kInside);
    }
    EXPECT_EQ(warnings(), 0);
    // The scheme has to stand at the very start and in lower case: "http:" further inside an
    // address doesn't count, nor does "HTTP:". Each refused address logs one warning.
    for (const char* url : {"file:///x?http:", "HTTP://a.example/", "tel:1", ""}) {
        openWith({{url, kArea}});
        tap(kInside);
    }
    EXPECT_EQ(warnings(), 4);
    EXPECT_THAT(launchedUrls(), ElementsAre(QUrl("http://a.example/"), QUrl("https://b.example/"),
                                            QUrl("mailto:c@example.org")));
}

TEST_F(Links, APageLinkJumpsAndTheStripComesToRestThoughTheStageNeverSeesTheTapEnd) {
    int ends = 0;
    Stage::current().touchEnd().add(lifetime_, [&] { ++ends; });
    // Link targets count from 0, like pages. The first "page:" in the text decides, even behind
    // other words, and 3.9 is cut to 3. Numbers beyond the five pages end at the nearest one, so
    // 77 gives 4 and -2 gives 0.
    for (const auto& [url, page] :
         {std::pair{"page:2", 2}, {"x page: 3.9 page:1", 3}, {"page:77", 4}, {"page:-2", 0}, {"page:x", 0}}) {
        SCOPED_TRACE(url);
        openWith({{url, kArea}});
        tap(kInside);
        EXPECT_FALSE(reader().pageContainer().tracking());
        EXPECT_EQ(mainIndex(), page + 1);
        EXPECT_TRUE(showsPage(page, at(0, 0.5)));
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(Links, TheFirstLinkUnderATapWinsAtAnyZoomAndADragFollowsNone) {
    openWith(
        {{"mailto:first@example.org", kArea}, {"mailto:second@example.org", kArea.adjusted(0, 0, 9000, 0)}});
    EXPECT_FALSE(showsPage(0, onStage(kInside))) << "the box is tinted";
    EXPECT_EQ(cell(1).boundsInParent().width(), 768) << "a link beyond the page doesn't widen it";
    tap({99, 125});
    hand().drag(onStage(kInside), onStage(kInside) + QPointF(0, Units::mmToPx(2.5_mm) + 1));
    rest();
    EXPECT_THAT(launchedUrls(), ElementsAre());

    hand().doubleTap(onStage({150, 200}));
    rest();
    ASSERT_TRUE(zoom().zoomed());
    // The first area spans x from 100 to 200 and the second goes on past it. So 199 lies in both
    // and goes to the first, while 201 lies in the second alone.
    tap({199, 125});
    tap({201, 125});
    EXPECT_THAT(launchedUrls(),
                ElementsAre(QUrl("mailto:first@example.org"), QUrl("mailto:second@example.org")));
}

TEST_F(Links, APageLinkNeverCallsAReaderThatIsDisposed) {
    open(4);
    // This pointer keeps the reader object alive after close() has disposed of it, so a layer that
    // looked for a reader could still find one. The tap has to end in a warning instead.
    const auto disposed = sharedOf(&reader());
    close();

    const auto layer = Stage::current().addChild(std::make_shared<LinkLayer>());
    layer->setTarget(std::make_shared<ImageAdapter>(300, 300));
    layer->links().push_back({LinkAreaType::page, "page:2", 0, 0, 300, 300});
    layer->setWidth(300);
    layer->setHeight(300);
    layer->drawLinks();
    hand().tap(kInside);
    EXPECT_EQ(warnings(), 1);
}

}  // namespace
}  // namespace oblanto
