/*
 * Converts a bundle's XML into an inventory item and a map from page index to reading position.
 */
#include "core/model/bundle/bundle_parser.h"

#include "foundation/utils/date_utils.h"
#include "foundation/utils/number_utils.h"

namespace oblanto {

InventoryItem BundleParser::parseMetaData(const XmlElement& node) {
    InventoryItem item;
    item.date = DateUtils::parseIsoDateString(node.attribute("published"));
    item.modified = DateUtils::parseIsoDateString(node.attribute("modified"));
    item.issue = NumberUtils::toInt32(node.attribute("issue"));
    item.year = NumberUtils::toInt32(node.attribute("year"));
    item.key = node.attribute("key");
    item.title = node.attribute("title");
    item.remotestatus = node.attribute("status");
    return item;
}

QHash<int, int> BundleParser::pagePositions(const XmlElement& content) {
    QHash<int, int> positions;
    for (int position = 0; const XmlElement& page : content.children("page")) {
        const int index = NumberUtils::toInt32(page.attribute("index"));
        // Without the attribute test, a page lacking an index would claim whatever number the
        // conversion yields.
        if (page.hasAttribute("index") && !positions.contains(index)) {
            positions.insert(index, position);
        }
        // Skipped pages count as well, so positions agree with Bundle's page list: indexes 5, 5, 8
        // map 5 to 0 and 8 to 2.
        ++position;
    }
    return positions;
}

}  // namespace oblanto
