/*
 * Turns a content document into the strip's cells, with a blank cell on either side of the pages
 * and each page's links attached to its cell.
 */
#include "reader/cells/cell_list.h"

#include "foundation/utils/number_utils.h"
#include "reader/reader_settings.h"

namespace oblanto {

PageCells buildCells(const XmlElement& content, IPageContext& context) {
    const std::vector<XmlElement> pages = content.children("page");
    // front() and back() below need at least one page.
    if (pages.empty()) {
        return {};
    }
    PageCells cells;
    const auto append = [&](int pageIndex, const XmlElement& sizeSource) {
        // The size before the insertion is the new cell's position, so cells must be appended in
        // strip order.
        return cells.emplace_back(std::make_shared<PageListItem>(
            static_cast<int>(cells.size()), pageIndex, NumberUtils::toInt32(sizeSource.attribute("width")),
            NumberUtils::toInt32(sizeSource.attribute("height")), context));
    };
    // Blank cells take their size from the page next to them.
    append(ReaderSettings::flyLeafIndex, pages.front());
    for (const XmlElement& page : pages) {
        const PageCell cell = append(NumberUtils::toInt32(page.attribute("index")), page);
        for (const XmlElement& link : page.child("links").children("link")) {
            cell->links().push_back(LinkArea::parse(link));
        }
    }
    append(ReaderSettings::endPaperIndex, pages.back());
    return cells;
}

}  // namespace oblanto
