/*
 * Turns the XML of a feed into items, from the root element down through channels and items. Texts
 * are taken over as they are, apart from the title, whose blanks are joined, and the article,
 * which is wrapped in a page. An item whose date can't be read stays in the list, without a date.
 */
#include "core/model/news/news_item.h"

#include <QRegularExpression>

#include "core/model/news/rfc822_date.h"
#include "platform/xml/xml_element.h"

namespace oblanto {
namespace {

constexpr auto kPageStart = R"(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
<meta name="viewport" content="width=device-width; initial-scale=1.0;"/>
<style>
body { background: #000; color: #eee; margin: 20px; font-family: sans-serif; }
a { color: #77e; }
.structuralFloat { display: none; }
.factContainer { margin: 2px; padding: 2px; float: right; width: 40%; background-color: #555; font-size: 75%; }
.clearer { clear: both; }
.imageWrapper.top a { border: 0; }
.imageWrapper.top img.articleImage { width: 100%; height: auto; }
</style>
</head>
<body>)";
constexpr auto kPageEnd = "</body>\n</html>";

/// Its `content` elements are attachments, whose texts are captions and credits.
constexpr auto kMediaNamespace = "http://search.yahoo.com/mrss";

std::optional<QString> articlePageOf(const XmlElement& item) {
    // The first candidate with an article wins, so a plain `content` goes before a namespaced one,
    // and `encoded` comes last.
    for (const auto& candidates : {item.children("content"), item.childrenInAnyNamespace("content"),
                                   item.childrenInAnyNamespace("encoded")}) {
        for (const XmlElement& candidate : candidates) {
            const QString article = candidate.carriedMarkup();
            // Compares the beginning alone, so that the namespace is also recognised with a slash
            // at its end.
            if (!article.trimmed().isEmpty() && !candidate.namespaceUri().startsWith(kMediaNamespace)) {
                return kPageStart + article + kPageEnd;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

NewsItem NewsItem::parse(const XmlElement& node) {
    // Line breaks and runs of blanks become one space each; a run at the start of the title is
    // shortened too, not removed.
    static const QRegularExpression blanks("[\r\n\t ]+");
    return {.title = node.child("title").text().replace(blanks, " "),
            .link = node.child("link").text(),
            .publishDate = parseRfc822Date(node.child("pubDate").text()),
            .description = node.child("description").text(),
            .content = articlePageOf(node)};
}

NewsResult NewsResult::parse(const XmlElement& data) {
    NewsResult result;
    for (const XmlElement& channel : data.children("channel")) {
        for (const XmlElement& item : channel.children("item")) {
            result.items.push_back(NewsItem::parse(item));
        }
    }
    return result;
}

}  // namespace oblanto
