#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace oblanto {

class XmlElement;

/// One item of the news feed. A text that the feed leaves out is empty.
struct NewsItem {
    /// On one line.
    QString title;
    QString link;
    std::optional<QDateTime> publishDate;
    /// May hold HTML.
    QString description;
    /// A complete HTML page around the article; absent if the item has no article.
    std::optional<QString> content;

    /// Reads an `item` element of RSS 2.0.
    [[nodiscard]] static NewsItem parse(const XmlElement& node);

    bool operator==(const NewsItem&) const = default;
};

struct NewsResult {
    /// In the feed's order.
    std::vector<NewsItem> items;

    /// Reads the items of all channels. A document that is no feed has none.
    [[nodiscard]] static NewsResult parse(const XmlElement& data);
};

}  // namespace oblanto
