#pragma once

#include "core/model/inventory/inventory_item.h"
#include "foundation/utils/date_utils.h"
#include "foundation/utils/string_utils.h"

namespace oblanto {

/// The issue's number and date, as HTML.
[[nodiscard]] inline QString captionOf(const InventoryItem& item) {
    return StringUtils::format("<b>Nr {0}</b> / {1}", item.issue,
                               DateUtils::formatShortDateString(item.date));
}

}  // namespace oblanto
