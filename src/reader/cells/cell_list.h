#pragma once

#include "platform/xml/xml_element.h"
#include "reader/page/page_list_item.h"

namespace oblanto {

/// The flyleaf, a cell for each page of a bundle's content document, and the endpaper. A document without
/// pages gives no cells at all.
[[nodiscard]] PageCells buildCells(const XmlElement& content, IPageContext& context);

}  // namespace oblanto
