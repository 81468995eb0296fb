#include "core/model/search/search_result.h"

#include "foundation/utils/date_utils.h"
#include "platform/storage/sql_result.h"
#include "platform/xml/xml_element.h"

namespace oblanto {

SearchResultItem SearchResultItem::parse(const XmlElement& item) {
    // The marks come either as elements of the reply, or escaped in its text.
    const XmlElement preview = item.child("preview");
    return {.key = item.attribute("key"),
            .publishDate = DateUtils::parseIsoDateString(item.attribute("publishdate")),
            .pageIndex = item.intAttribute("pageindex"),
            .thumbnail = item.attribute("thumbnail"),
            .title = item.attribute("publication"),
            .issue = item.intAttribute("issue"),
            .year = item.intAttribute("year"),
            .rank = item.intAttribute("rank"),
            .previewText = (preview.children().empty() ? preview.text() : preview.innerXml()).trimmed()};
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
    SearchResult result{.matchCount = root.intAttribute("hits"),
                        .matchPages = root.intAttribute("resultpages"),
                        .maxMatchesPerPage = root.intAttribute("maxhitsperpage")};
    for (const XmlElement& item : root.children("item")) {
        result.matches.push_back(SearchResultItem::parse(item));
    }
    return result;
}

}  // namespace oblanto
