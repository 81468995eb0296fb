/*
 * Reads search hits from two sources into one type: the back end's XML answer and rows of a
 * database. The two fill different fields, and what a source doesn't give keeps its default. A hit
 * from XML has no status, and one from a row has neither thumbnail nor rank.
 */
#include "core/model/search/search_result.h"

#include "foundation/utils/date_utils.h"
#include "foundation/utils/number_utils.h"
#include "platform/storage/sql_result.h"
#include "platform/xml/xml_element.h"

namespace oblanto {

// Takes the title from the attribute "publication". The preview keeps its markup and loses the
// blanks at both ends.
SearchResultItem SearchResultItem::parse(const XmlElement& item) {
    return {.key = item.attribute("key"),
            .publishDate = DateUtils::parseIsoDateString(item.attribute("publishdate")),
            .pageIndex = NumberUtils::toInt32(item.attribute("pageindex")),
            .thumbnail = item.attribute("thumbnail"),
            .title = item.attribute("publication"),
            .issue = NumberUtils::toInt32(item.attribute("issue")),
            .year = NumberUtils::toInt32(item.attribute("year")),
            .rank = NumberUtils::toInt32(item.attribute("rank")),
            .previewText = item.child("preview").carriedMarkup().trimmed()};
}

SearchResultItem SearchResultItem::fromRow(const SqlRow& row) {
    return {.key = row["key"].toText(),
            .publishDate = row["publishDate"].toDateTime(),
            .pageIndex = row["pageIndex"].toInt(),
            .title = row["title"].toText(),
            .issue = row["issue"].toInt(),
            .year = row["year"].toInt(),
            .previewText = row["previewText"].toText(),
            .status = row["status"].toText()};
}

SearchResult SearchResult::parse(const XmlElement& root) {
    SearchResult result{.matchCount = NumberUtils::toInt32(root.attribute("hits")),
                        .matchPages = NumberUtils::toInt32(root.attribute("resultpages")),
                        .maxMatchesPerPage = NumberUtils::toInt32(root.attribute("maxhitsperpage"))};
    // The counts above come from the root's attributes and aren't checked against the items read
    // here. One item that throws ends the parse, without a partial result.
    for (const XmlElement& item : root.children("item")) {
        result.matches.push_back(SearchResultItem::parse(item));
    }
    return result;
}

}  // namespace oblanto
