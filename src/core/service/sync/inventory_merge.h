#pragma once

#include <QStringList>

#include "core/model/inventory/inventory_item.h"

// What a reply of the back end means for the inventory. Nothing here touches a store. No key occurs twice in
// a result: where a reply names an issue twice, the later item has the last word.

namespace oblanto {

struct InventoryChanges {
    InventoryItems inserts;
    InventoryItems updates;
    InventoryItems deletes;
    /// The issues that have been found to have a new edition, and so maybe a new cover.
    QStringList outdatedKeys;

    [[nodiscard]] bool empty() const { return inserts.empty() && updates.empty() && deletes.empty(); }
};

/// What the `reply` of an incremental synchronisation changes in `rows`. Merging it twice does no harm.
[[nodiscard]] InventoryChanges mergeIncrementally(const InventoryItems& rows, const InventoryItems& reply);

/// The whole new inventory, as inserts: the `bundles` on the device, then the rest of a full `reply`.
[[nodiscard]] InventoryChanges rebuildInventory(const InventoryItems& oldRows, const InventoryItems& bundles,
                                                const InventoryItems& reply);

}  // namespace oblanto
