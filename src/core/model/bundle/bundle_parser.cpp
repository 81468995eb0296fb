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

}  // namespace oblanto
