/*
 * Declares the inventory's storage on top of a shared `SQLRunner`. The calls that touch rows
 * return promises, whereas those for the synchronisation time work on the file at once and return
 * directly. The changes to single items are the list versions with a list of one, so that both
 * take the same path.
 */
#pragma once

#include <memory>

#include "core/repository/inventory/i_inventory_repository.h"
#include "foundation/data/sql_runner.h"

namespace oblanto {

/// Keeps the inventory in the table Inventory, and the time of the last synchronisation in the file
/// "lastSync".
class InventoryRepository : public IInventoryRepository {
public:
    explicit InventoryRepository(std::shared_ptr<SQLRunner> runner) : runner_(std::move(runner)) {}

    IPromise<InventoryItems> getItems(bool onlyLocal, const std::optional<QDateTime>& start,
                                      const std::optional<QDateTime>& end) override;
    IPromise<InventoryItems> getLatestItems() override;
    IPromise<std::optional<InventoryItem>> getItemByKey(const QString& key) override;

    IPromise<> addItem(const InventoryItem& item) override { return addItems({item}); }
    IPromise<> addItems(const InventoryItems& items) override;
    IPromise<> removeItem(const InventoryItem& item) override { return removeItems({item}); }
    IPromise<> removeItems(const InventoryItems& items) override;
    IPromise<> removeAllItems() override;
    IPromise<> removePagesByKey(const QString& inventoryKey) override;
    IPromise<> updateItem(const InventoryItem& item) override { return updateItems({item}); }
    IPromise<> updateItems(const InventoryItems& items) override;
    IPromise<> replaceAllItems(const InventoryItems& items) override;

    [[nodiscard]] std::optional<QDateTime> lastSyncAt() override;
    void setLastSyncAt(const std::optional<QDateTime>& time) override;
    // Returns the time and forgets it, in memory and in the file. Until it is set again,
    // `lastSyncAt` finds none, even after a restart.
    std::optional<QDateTime> takeLastSyncAt() override;

private:
    IPromise<InventoryItems> select(const QString& text, SqlParameters parameters = {});
    IPromise<> write(SQLRunner::Batch batch);

    std::shared_ptr<SQLRunner> runner_;
    // Empty means either that the file has not been read yet or that there is no time;
    // `lastSyncAt` looks at the file in both cases.
    std::optional<QDateTime> lastSyncAt_;
};

}  // namespace oblanto
