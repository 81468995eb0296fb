/*
 * Builds the starting news from a bundled XML resource and writes articles as an RSS channel. The
 * feed keeps the order it is given and does not sort by date.
 */
#include "publisher/backend/news_feed.h"

#include "publisher/xml_reading.h"
#include "publisher/xml_writer.h"

namespace oblanto::publisher {
namespace {

void writeItem(XmlWriter& xml, const NewsArticle& article) {
    xml.element("item", {}, [&] {
        xml.textElement("title", article.title);
        xml.textElement("link", article.link);
        xml.textElement("pubDate", article.published.toString(Qt::RFC2822Date));
        xml.textElement("description", article.description);
        // The element is left out when there is no article text. CDATA lets the HTML keep its
        // markup unescaped.
        if (!article.html.isEmpty()) {
            xml.element("content:encoded", {}, [&] { xml.cdata(article.html); });
        }
    });
}

}  // namespace

std::vector<NewsArticle> sampleNews() {
    std::vector<NewsArticle> articles;
    // The dates are worked out from the day of the call, and the resource supplies just the time
    // of day. Called on the 20th, this dates the articles the 19th, the 17th, the 15th and so on,
    // in the order of the resource.
    QDate day = QDate::currentDate().addDays(-1);
    for (const QDomElement& article : childrenOf(readData("news.xml"))) {
        articles.push_back(
            {.title = article.attribute("title"),
             .link = article.attribute("link"),
             .published = QDateTime(day, QTime::fromString(article.attribute("time"), "HH:mm")),
             .description = textOf(article, "description"),
             .html = textOf(article, "html")});
        day = day.addDays(-2);
    }
    return articles;
}

QByteArray newsFeed(const std::vector<NewsArticle>& articles) {
    XmlWriter xml;
    // The `content` prefix must be declared here, as `writeItem` uses it for `content:encoded`.
    xml.element("rss", {{"version", "2.0"}, {"xmlns:content", "http://purl.org/rss/1.0/modules/content/"}},
                [&] {
                    xml.element("channel", {}, [&] {
                        xml.textElement("title", "Oblanto");
                        xml.textElement("link", "https://www.oblanto.example/nyheter");
                        xml.textElement("description", "Nyheter från redaktionen");
                        for (const NewsArticle& article : articles) {
                            writeItem(xml, article);
                        }
                    });
                });
    return xml.bytes();
}

}  // namespace oblanto::publisher
