#pragma once

#include "core/model/inventory/inventory_item.h"
#include "platform/xml/xml_element.h"

namespace oblanto {

/// Reads what a bundle says about its issue.
struct BundleParser {
    /// The issue that the root of metadata.xml describes, without a size or a local status. Throws an Error
    /// if one of its two dates cannot be read.
    [[nodiscard]] static InventoryItem parseMetaData(const XmlElement& node);
};

}  // namespace oblanto
