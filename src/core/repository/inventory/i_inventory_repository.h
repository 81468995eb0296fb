#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/model/inventory/inventory_item.h"
#include "foundation/async/promise.h"

namespace oblanto {

/// The local list of issues, and the time up to which it agrees with the back end.
///
/// Each operation is one batch on the SQL queue, so it sees the writes of those called before it, and fails
/// with the queue's fault. Lists come newest first.
class IInventoryRepository {
public:
    virtual ~IInventoryRepository() = default;

    /// `onlyLocal` leaves out what is not on the device. Both bounds are included.
    virtual IPromise<InventoryItems> getItems(bool onlyLocal = false,
                                              const std::optional<QDateTime>& start = std::nullopt,
                                              const std::optional<QDateTime>& end = std::nullopt) = 0;
    /// At most ten.
    virtual IPromise<InventoryItems> getLatestItems() = 0;
    virtual IPromise<std::optional<InventoryItem>> getItemByKey(const QString& key) = 0;

    /// Adding a key that is there already fails.
    virtual IPromise<> addItem(const InventoryItem& item) = 0;
    virtual IPromise<> addItems(const InventoryItems& items) = 0;

    /// An issue's page texts are removed with it.
    virtual IPromise<> removeItem(const InventoryItem& item) = 0;
    virtual IPromise<> removeItems(const InventoryItems& items) = 0;
    virtual IPromise<> removeAllItems() = 0;
    virtual IPromise<> removePagesByKey(const QString& inventoryKey) = 0;

    /// Updating a key that is not there changes nothing.
    virtual IPromise<> updateItem(const InventoryItem& item) = 0;
    virtual IPromise<> updateItems(const InventoryItems& items) = 0;

    /// Makes `items` the whole inventory and keeps only the page texts of those on the device: all of it or,
    /// if it fails or the process dies, none.
    virtual IPromise<> replaceAllItems(const InventoryItems& items) = 0;

    /// The back end's time of the last synchronisation. It outlives the run.
    [[nodiscard]] virtual std::optional<QDateTime> lastSyncAt() = 0;
    /// An absent time leaves the stored one as it is.
    virtual void setLastSyncAt(const std::optional<QDateTime>& time) = 0;
    /// Removes the stored time and returns it. Until one is set again, in this run or a later one, the next
    /// synchronisation is a full one.
    virtual std::optional<QDateTime> takeLastSyncAt() = 0;
};

}  // namespace oblanto
