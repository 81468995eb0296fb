#pragma once

#include <QHash>

#include "core/model/inventory/inventory_item.h"
#include "platform/xml/xml_element.h"

namespace oblanto {

/// Reads what a bundle says about its issue.
struct BundleParser {
    /// The issue that the root of metadata.xml describes, without a size or a local status. Throws an Error
    /// if one of its two dates cannot be read.
    [[nodiscard]] static InventoryItem parseMetaData(const XmlElement& node);
    /// The place of each page of content.xml in reading order, counted from 0, by its `index`: the key of its
    /// pictures, by which search.xml names it too. Of two pages with one index the first holds.
    [[nodiscard]] static QHash<int, int> pagePositions(const XmlElement& content);
};

}  // namespace oblanto
