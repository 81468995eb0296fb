#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace oblanto {

class SqlRow;
class XmlElement;

/// One hit: a page of an issue on which the phrase stands.
struct SearchResultItem {
    QString key;
    std::optional<QDateTime> publishDate;
    /// The page's place in its issue, counted from 0 in reading order; not necessarily the key of its
    /// pictures.
    int pageIndex = 0;
    /// Only the back end gives a thumbnail and a rank.
    QString thumbnail;
    QString title;
    int issue = 0;
    int year = 0;
    int rank = 0;
    /// HTML, with the phrase in "match" elements.
    QString previewText;
    /// One of InventoryItemStatus. The back end doesn't know it.
    QString status;

    /// Throws an Error if the item's date cannot be read.
    [[nodiscard]] static SearchResultItem parse(const XmlElement& item);
    /// Leaves the page's whole, plain text in `previewText`.
    [[nodiscard]] static SearchResultItem fromRow(const SqlRow& row);

    bool operator==(const SearchResultItem&) const = default;
};

using SearchHits = std::vector<SearchResultItem>;

/// The back end's answer to a search: one page of its hits.
struct SearchResult {
    int matchCount = 0;
    int matchPages = 0;
    int maxMatchesPerPage = 0;
    SearchHits matches;

    /// Throws an Error if any of the items does.
    [[nodiscard]] static SearchResult parse(const XmlElement& root);
};

/// Why a search has no result. The numbers are the codes.
enum class SearchError { TIMEOUT = 1, INVOCATION = 2 };

}  // namespace oblanto
