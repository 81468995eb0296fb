#include "core/service/sync/inventory_merge.h"

#include <QHash>
#include <functional>
#include <optional>

namespace oblanto {
namespace {

using Status = InventoryItemStatus;

/// A view of items by key, in the order in which their keys first came.
class ItemsByKey {
public:
    explicit ItemsByKey(const InventoryItems& items) {
        items_.reserve(items.size());
        positions_.reserve(std::ssize(items));
        for (const InventoryItem& item : items) {
            if (const auto position = positions_.constFind(item.key); position != positions_.cend()) {
                items_[*position] = item;
            } else {
                positions_.insert(item.key, items_.size());
                items_.emplace_back(item);
            }
        }
    }

    [[nodiscard]] std::optional<InventoryItem> find(const QString& key) const {
        const auto position = positions_.constFind(key);
        return position == positions_.cend() ? std::nullopt : std::optional(items_[*position].get());
    }

    [[nodiscard]] const std::vector<std::reference_wrapper<const InventoryItem>>& items() const {
        return items_;
    }

private:
    std::vector<std::reference_wrapper<const InventoryItem>> items_;
    QHash<QString, std::size_t> positions_;
};

InventoryItem offered(InventoryItem item) {
    item.status = Status::AVAILABLE;
    return item;
}

/// Whether the bundle on the device is another edition than the one on offer. Editions are told apart by
/// their announced sizes, of which a row that waits for its update already has the new one.
bool isOutdated(const InventoryItem& bundle, const std::optional<InventoryItem>& oldRow,
                const InventoryItem& offer) {
    const bool byFileSize = !oldRow || oldRow->status == Status::UPDATED;
    return (byFileSize && bundle.bundlesize != offer.bundlesize) ||
           (oldRow && oldRow->bundlesize != offer.bundlesize);
}

}  // namespace

InventoryChanges mergeIncrementally(const InventoryItems& rows, const InventoryItems& reply) {
    const ItemsByKey local(rows);
    const ItemsByKey remote(reply);
    InventoryChanges changes;
    for (const InventoryItem& item : remote.items()) {
        std::optional<InventoryItem> row = local.find(item.key);
        const bool available = item.status == RemoteItemStatus::AVAILABLE;
        const bool deleted = item.status == RemoteItemStatus::DELETED;
        if (available && !row) {
            changes.inserts.push_back(offered(item));
        } else if (available) {
            if (row->status == Status::DOWNLOADED && row->bundlesize != item.bundlesize) {
                row->status = Status::UPDATED;
                changes.outdatedKeys << item.key;
            }
            row->update(item);
            changes.updates.push_back(*row);
        } else if (deleted && row && row->status == Status::AVAILABLE) {
            changes.deletes.push_back(*row);
        } else if (deleted && row && (row->status == Status::DOWNLOADED || row->status == Status::UPDATED)) {
            row->status = Status::DOWNLOADED;
            row->remotestatus = RemoteItemStatus::DELETED;
            changes.updates.push_back(*row);
        }
    }
    return changes;
}

InventoryChanges rebuildInventory(const InventoryItems& oldRows, const InventoryItems& bundles,
                                  const InventoryItems& reply) {
    const ItemsByKey old(oldRows);
    const ItemsByKey onDevice(bundles);
    const ItemsByKey remote(reply);
    InventoryChanges changes;
    changes.inserts.reserve(bundles.size() + reply.size());
    for (InventoryItem item : onDevice.items()) {
        const std::optional<InventoryItem> oldRow = old.find(item.key);
        item.status = Status::DOWNLOADED;
        if (const std::optional<InventoryItem> offer = remote.find(item.key)) {
            if (isOutdated(item, oldRow, *offer)) {
                item.status = Status::UPDATED;
                changes.outdatedKeys << item.key;
            }
            item.update(*offer);
            item.remotestatus = RemoteItemStatus::AVAILABLE;
        } else {
            item.bundlesize = oldRow ? oldRow->bundlesize : item.bundlesize;
            item.remotestatus = RemoteItemStatus::DELETED;
        }
        changes.inserts.push_back(std::move(item));
    }
    for (const InventoryItem& offer : remote.items()) {
        if (!onDevice.find(offer.key)) {
            changes.inserts.push_back(offered(offer));
        }
    }
    return changes;
}

}  // namespace oblanto
