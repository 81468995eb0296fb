#pragma once

#include <memory>
#include <vector>

#include "core/model/inventory/inventory_item.h"
#include "foundation/data/simple_collection.h"

namespace oblanto {

/// The issues that a screen shows. Each is shared with its cell, which may mark it as `selected`.
using InventoryList = Collection<std::shared_ptr<InventoryItem>>;

[[nodiscard]] inline InventoryList inventoryListOf(const InventoryItems& items) {
    std::vector<std::shared_ptr<InventoryItem>> shared;
    shared.reserve(items.size());
    for (const InventoryItem& item : items) {
        shared.push_back(std::make_shared<InventoryItem>(item));
    }
    return collectionOf(std::move(shared));
}

}  // namespace oblanto
