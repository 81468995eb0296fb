/*
 * Tests search from the preview text up to the three services: the back end's, the local one over
 * all installed issues and the one within a single issue. Remote queries go to a fake server, and
 * both the request sent and the reply read are checked. Local ones run against issues that the
 * test installs first, and their hits are shortened to key and page for comparison.
 */
#include "core/inventory_test.h"
#include "core/model/device/device_token.h"
#include "core/service/search/highlight_match.h"
#include "core/service/search/i_search_services.h"
#include "platform/xml/xml_element.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

// A preview puts the match in capitals and the rest in small letters, and drops punctuation at the
// outer ends. White space in the phrase matches any white space in the text.
TEST(SearchPreview, MarksTwoOccurrencesAndNothingElseIsMarkup) {
    // A preview keeps fifty characters on each side, so the "y" just beyond them is cut off.
    const QString fifty(50, 'x');
    // At most two matches are shown: "a-a-a" has three and gives two parts. The search goes on
    // after the end of a match, so "aa" is found once in "aaa". An underscore is an ordinary
    // character here, and markup in the text is escaped, leaving the match tags as the only real
    // ones.
    const struct {
        QString text, phrase, preview;
    } cases[] = {
        {"ÖSTERSUNDS torg", "Östersund", " ...<match>ÖSTERSUND</match>s torg... "},
        {", ja, ord: nej?! ", "ord", " ...ja, <match>ORD</match>: nej... "},
        {"y" + fifty + "ord" + fifty + "y", "ord", " ..." + fifty + "<match>ORD</match>" + fifty + "... "},
        {"a-a-a", "a", " ...<match>A</match>-a-a...  ...a-<match>A</match>-a... "},
        {"aaa", "aa", " ...<match>AA</match>a... "},
        {"ett\n två  tre", "ETT\tTVÅ", " ...<match>ETT TVÅ</match>  tre... "},
        {"ord", "", " ...<match></match>ord...  ...<match></match>ord... "},
        {"ord", "o_d", ""},
        {"<b>a & b <", "a & b", " ...&lt;b&gt;<match>A &amp; B</match> &lt;... "},
    };
    for (const auto& [text, phrase, preview] : cases) {
        EXPECT_EQ(buildPreview(text, phrase), preview);
    }
}

struct Search : InventoryTest {
    // Pages of results count from 1, while the page index within an issue counts from 0.
    IPromise<SearchResult> ask(const QString& phrase, int page = 1) { return remote->query(phrase, page); }
    QStringList findLocally(const QString& phrase, int page = 1) {
        return placesOf(get<ILocalSearchService>()->query(phrase, page));
    }

    /// Each hit as "key/page".
    QStringList placesOf(const IPromise<SearchHits>& search) {
        QStringList places;
        for (const SearchResultItem& hit : valueOf(*this, search)) {
            places << hit.key + '/' + QString::number(hit.pageIndex);
        }
        return places;
    }

    // One service serves all queries of a test, so a new query can find the one still running.
    std::shared_ptr<ISearchService> remote = get<ISearchService>();
};

TEST_F(Search, TheBackEndGetsThePhraseEscapedAndItsReplyIsRead) {
    // The name of the root element does not matter. A page index of 4.9 is cut to 4, an issue that
    // is no number and missing attributes leave the defaults, and a preview is trimmed with its
    // tags kept, whether it comes as elements or as CDATA.
    server().serve(route::kSearch, {.body = R"(<any hits="62" resultpages="3" maxhitsperpage="30">
        <item key="a" publishdate="2014-03-01T12:00:00Z" pageindex="4.9" thumbnail="t" publication="Oblanto" issue="3"
              year="2014" rank="7"><preview> a &lt; <match>b</match> c </preview></item>
        <item publishdate="2014-03-01T12:00:00Z" issue="x"><preview><![CDATA[<match>b</match>]]></preview></item>
        <item publishdate="2014-03-01T12:00:00Z"/></any>)"});

    const SearchResult result = valueOf(*this, ask("å < b & c", 3));

    // Parsing the request again proves the escaping: an unescaped "<" or "&" in the phrase would
    // make the body unreadable.
    const XmlElement sent = XmlElement::parse(server().requests(route::kSearch).at(0).body);
    EXPECT_EQ(sent.attribute("device"), get<DeviceToken>()->deviceKey);
    EXPECT_EQ(sent.attribute("page"), "3");
    EXPECT_EQ(sent.text(), "å < b & c");
    const QDateTime date(QDate(2014, 3, 1), QTime(12, 0), Qt::UTC);
    EXPECT_THAT(result, testing::FieldsAre(62, 3, 30,
                                           ElementsAre(SearchResultItem{"a", date, 4, "t", "Oblanto", 3, 2014,
                                                                        7, "a &lt; <match>b</match> c"},
                                                       SearchResultItem{.publishDate = date,
                                                                        .previewText = "<match>b</match>"},
                                                       SearchResultItem{.publishDate = date})));
}

TEST_F(Search, AnEmptyReplyHasNoHitsAndAnUnreadableOneFails) {
    // An empty body is a valid answer without hits, unlike the unreadable ones below.
    server().serve(route::kSearch, {.body = ""});
    EXPECT_TRUE(valueOf(*this, ask("ord")).matches.empty());

    // An error status, plain text, a document that breaks off and a date that cannot be read all
    // end in the same error.
    for (const Reply& reply :
         {Reply::error(500), Reply{.body = "Maintenance"}, Reply{.body = "<result><item"},
          Reply{.body = R"(<result><item publishdate="soon"/></result>)"}}) {
        server().serve(route::kSearch, reply);
        EXPECT_TRUE(faultOf(*this, ask("ord")).is(SearchError::INVOCATION));
    }
}

TEST_F(Search, ANewQueryAbandonsTheRunningOne) {
    backend().publish(testIssue(1));
    server().deliver(route::kSearch, {.stall = true});
    const auto first = ask("sida");
    // The first query must have reached the server before the route is restored, or it would be
    // answered as well.
    ASSERT_TRUE(waitUntil([&] { return server().stalled() == 1; }));
    server().restore(route::kSearch);

    EXPECT_EQ(valueOf(*this, ask("sida 2")).matchCount, 1);
    // The earlier query ends as aborted, not as failed, so its caller has no error to show.
    EXPECT_EQ(first.state(), PromiseState::ABORTED);
}

TEST_F(Search, LocalSearchesIgnoreTheCaseOfAllLettersAndKeepThePatternCharacters) {
    for (const int number : {1, 2}) {
        publisher::Issue issue = testIssue(number);
        // The text goes on page 1 of the first issue and page 2 of the second, so a hit with a
        // mixed-up issue or page would be noticed.
        issue.pages[number].text = "Vinter i Östersund";
        install(issue);
    }

    EXPECT_THAT(findLocally("östersund"), ElementsAre("issue-1/1", "issue-2/2"));
    // In a local phrase "_" stands for one character and "%" for any run of them. Page 2 is
    // missing from the hits because its text was replaced above.
    EXPECT_THAT(findLocally("sida _ i%2."), ElementsAre("issue-2/0", "issue-2/1", "issue-2/3"));
    // Quotes are searched for as text and do not become part of the SQL.
    EXPECT_THAT(findLocally("' OR ''='"), ElementsAre());
    EXPECT_THAT(valueOf(*this, get<IPublicationSearchService>()->query("issue-2", "östersund")),
                ElementsAre(SearchResultItem{.key = "issue-2",
                                             .publishDate = testIssue(2).published,
                                             .pageIndex = 2,
                                             .title = "Oblanto",
                                             .issue = 2,
                                             .year = 2012,
                                             .previewText = " ...vinter i <match>ÖSTERSUND</match>... ",
                                             .status = "downloaded"}));
}

TEST_F(Search, HitsOfManyIssuesComeThirtyAtATimeAndThoseOfOneAllAtOnce) {
    install(testIssue(1, 32));

    // An empty phrase matches every page. The 32 pages fill one page of 30 hits and leave indexes
    // 30 and 31 for the second.
    EXPECT_EQ(findLocally("").size(), 30);
    EXPECT_THAT(findLocally("", 2), ElementsAre("issue-1/30", "issue-1/31"));
    EXPECT_EQ(placesOf(get<IPublicationSearchService>()->query("issue-1", "")).size(), 32);
}

}  // namespace
}  // namespace oblanto
