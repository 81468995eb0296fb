#include "core/model/bundle/bundle_parser.h"

#include "foundation/utils/date_utils.h"

namespace oblanto {

InventoryItem BundleParser::parseMetaData(const XmlElement& node) {
    InventoryItem item;
    item.date = DateUtils::parseIsoDateString(node.attribute("published"));
    item.modified = DateUtils::parseIsoDateString(node.attribute("modified"));
    item.issue = node.intAttribute("issue");
    item.year = node.intAttribute("year");
    item.key = node.attribute("key");
    item.title = node.attribute("title");
    item.remotestatus = node.attribute("status");
    return item;
}

}  // namespace oblanto
