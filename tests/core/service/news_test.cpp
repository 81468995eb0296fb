/*
 * Covers the news feed from text to service: parsing items and picking the article, reading dates,
 * and loading over the network. The parser tests need no server. The service tests make the fake
 * server stall, fail or redirect, then unpack the fault to see which status the caller is given,
 * since a time-out has to be told apart from other errors.
 */
#include "core/model/news/rfc822_date.h"
#include "core/service/invocation_result.h"
#include "core/service/news/news_service.h"
#include "platform/xml/xml_element.h"
#include "support/backend_test.h"
#include "support/promises.h"

namespace oblanto {
namespace {

// Declares the three prefixes on the item, so a case can use them without carrying the
// declarations itself.
NewsItem itemOf(const QByteArray& children) {
    return NewsItem::parse(
        XmlElement::parse("<item xmlns:content='http://purl.org/rss/1.0/modules/content/' "
                          "xmlns:atom='http://www.w3.org/2005/Atom'"
                          " xmlns:media='http://search.yahoo.com/mrss/'>" +
                          children + "</item>"));
}

TEST(NewsFeed, ListsTheItemsOfAllChannelsWithTitlesOnOneLine) {
    const NewsResult news = NewsResult::parse(XmlElement::parse(
        "<rss><channel><title>Oblanto</title><item><title>\n  Sm&#246;r\t&amp; ost</title><link>l</link>"
        "<description><![CDATA[<b>d</b>]]></description></item></channel><channel><item/></channel></rss>"));
    // Each run of white space in the title becomes one space, and the leading one is kept. The
    // empty item in the second channel still counts, with all its fields unset.
    EXPECT_EQ(news.items,
              (std::vector<NewsItem>{{.title = " Smör & ost", .link = "l", .description = "<b>d</b>"}, {}}));
    EXPECT_TRUE(NewsResult::parse(XmlElement::parse("<html><item/></html>")).items.empty());
}

TEST(NewsFeed, TheArticleIsTheFirstContentThatHasAny) {
    // Plain content is preferred, then the Atom element, then the encoded one, whatever their
    // order in the item. An element with nothing but white space is passed over, child markup is
    // kept as text, and media content is no article.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"<content:encoded><![CDATA[<p>a &amp; b</p>]]></content:encoded>", "<p>a &amp; b</p>"},
        {"<content:encoded>c</content:encoded><atom:content>b</atom:content><content>&lt;i>a</content>",
         "<i>a"},
        {"<content:encoded>c</content:encoded><atom:content>b</atom:content><content>\n</content>", "b"},
        {"<content><p>a</p></content>", "<p>a</p>"},
        {"<media:content><media:credit>Foto</media:credit></media:content><content:encoded>c</"
         "content:encoded>",
         "c"}};
    for (const auto& [children, body] : cases) {
        // The article comes wrapped in a whole page, so just the body is compared.
        EXPECT_TRUE(itemOf(children).content.value_or("").contains("<body>" + body + "</body>"))
            << children.data();
    }
    // A description is not used in place of a missing article.
    EXPECT_FALSE(itemOf("<content/><description>d</description>").content);
}

TEST(NewsFeed, ReadsDatesWithNumericAndNamedZones) {
    // All five mean 14:15 UTC: 09:15 EST is five hours behind, 07:15 PDT seven, and 10:45 at
    // -03:30 three and a half. The weekday may be missing or even wrong, as Friday is here, and a
    // year of two digits is accepted.
    for (const char* text :
         {"Tue, 03 Jan 2012 15:15:00 +0100", "Tue, 03 Jan 2012 14:15:00 GMT", "3 Jan 12 09:15 EST",
          "\n Friday, 3 Jan 2012  07:15:00 pdt ", "03 Jan 2012 10:45:00 -03:30"}) {
        EXPECT_EQ(parseRfc822Date(text), QDateTime({2012, 1, 3}, {14, 15}, Qt::UTC)) << text;
    }
    // Impossible days and hours are refused instead of rolling over to the next, and an unknown
    // zone is not taken for UTC.
    for (const char* text :
         {"", "igår", "31 Feb 2012 09:15 GMT", "3 Jan 2012 25:15 GMT", "3 Jan 2012 09:15 XYZ"}) {
        EXPECT_FALSE(parseRfc822Date(text)) << text;
    }
}

struct NewsServiceTest : BackendTest {
    // Waits for a load that has to fail and takes the status out of its fault. A successful load,
    // or a fault without such a result, fails the test.
    InvocationStatus failure() {
        return faultOf(*this, service->load()).find<FailedInvocationResult>()->status;
    }

    std::shared_ptr<NewsService> service = std::make_shared<NewsService>();
};

TEST_F(NewsServiceTest, CallsThatOverlapShareTheFirstAnswer) {
    server().deliver(route::kNews, {.stall = true});
    const auto stalled = service->load();
    ASSERT_TRUE(waitUntil([&] { return server().stalled() == 1; }));
    // The stalled request stays stalled; just the next one is answered. That answer has to settle
    // the first call too, which is checked below.
    server().restore(route::kNews);
    EXPECT_EQ(valueOf(*this, service->load()).items.size(), publisher::sampleNews().size());
    EXPECT_TRUE(stalled.outcome());
    EXPECT_EQ(server().requests(route::kNews).at(0).header("Accept"), "text/xml");
}

TEST_F(NewsServiceTest, TellsAnErrorFromATimeOut) {
    // An error status and a reply that breaks off mid-document look the same to the caller.
    for (const Reply& reply : {Reply::error(500), Reply{.body = QByteArray("<rss>")}}) {
        server().serve(route::kNews, reply);
        EXPECT_EQ(failure(), InvocationStatus::ERROR);
    }
    EXPECT_TRUE(logText().contains("NewsService"));

    server().deliver(route::kNews, {.stall = true});
    const auto stalled = service->load();
    // The fault is read straight after this step, so the load must have given up within the 20
    // seconds.
    advance(20s);
    EXPECT_EQ(stalled.fault().value().find<FailedInvocationResult>()->status, InvocationStatus::TIMEOUT);
}

TEST_F(NewsServiceTest, ACertificateOrTlsFailureIsAnErrorAtOnce) {
    const publisher::HttpsServer stranger;
    for (const QString& address : {stranger.url("news/list"), QString("http://localhost:9/")}) {
        // The redirect takes the load to a server that the app has no reason to accept, or to a
        // plain HTTP address. Neither may be left to run into the time limit, which would give a
        // different status.
        server().serve(route::kNews, Reply::redirect(address));
        const auto loaded = service->load();
        ASSERT_TRUE(waitUntil([&] { return !loaded.pending(); })) << qPrintable(address);
        EXPECT_EQ(loaded.fault().value().find<FailedInvocationResult>()->status, InvocationStatus::ERROR);
    }
}

}  // namespace
}  // namespace oblanto
