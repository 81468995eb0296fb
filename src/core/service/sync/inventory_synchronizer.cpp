#include "core/service/sync/inventory_synchronizer.h"

#include "core/repository/inventory/unsynchronized_change.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"

namespace oblanto {

InventorySynchronizer::InventorySynchronizer(std::shared_ptr<DeviceToken> token,
                                             std::shared_ptr<IInventoryService> service,
                                             std::shared_ptr<IInventoryRepository> inventoryRepo,
                                             std::shared_ptr<IBundleRepository> bundleRepo,
                                             std::shared_ptr<IThumbnailService> thumbService,
                                             std::shared_ptr<InventoryLocks> locks)
    : token_(std::move(token)),
      service_(std::move(service)),
      inventoryRepo_(std::move(inventoryRepo)),
      bundleRepo_(std::move(bundleRepo)),
      thumbService_(std::move(thumbService)),
      locks_(std::move(locks)) {}

IPromise<> InventorySynchronizer::sync(bool forceFullSync) {
    return locks_->synchronization
        .run(keepAlive([this, forceFullSync] { return requestAndMerge(forceFullSync); }))
        .fails(keepAlive([this](const Fault& fault) {
            Logger::log(this,
                        StringUtils::format("InventorySyncronizer: Sync failed. Type={0}, fault(s)={1}",
                                            valueOf(syncType()), fault.toString()),
                        Logger::levels.warning);
        }));
}

IPromise<> InventorySynchronizer::requestAndMerge(bool forceFullSync) {
    reply_ = {};
    hasChanges_ = false;
    return service_
        ->synchronize(token_->deviceKey, forceFullSync ? std::nullopt : inventoryRepo_->lastSyncAt())
        .pipeInto(keepAlive([this](const SyncResult& reply) {
            reply_ = reply;
            return locks_->changes.run(keepAlive([this] { return merge(); }));
        }));
}

// An incremental merge keeps the earlier time meanwhile: cut short, it is merged again from there.
IPromise<> InventorySynchronizer::merge() {
    if (reply_.syncType == RemoteSyncType::INCREMENTAL) {
        return applyChanges().fullfills(
            keepAlive([this] { inventoryRepo_->setLastSyncAt(reply_.lastSyncAt); }));
    }
    return changeUnsynchronized(
        inventoryRepo_, [this] { return rebuild(); }, reply_.lastSyncAt);
}

IPromise<> InventorySynchronizer::applyChanges() {
    return inventoryRepo_->getItems().pipeInto(keepAlive([this](const InventoryItems& rows) {
        const InventoryChanges changes = mergeIncrementally(rows, reply_.items);
        accept(changes);
        const IPromise<> removed = inventoryRepo_->removeItems(changes.deletes);
        const IPromise<> added = inventoryRepo_->addItems(changes.inserts);
        const IPromise<> updated = inventoryRepo_->updateItems(changes.updates);
        return Promise::when(removed, added, updated);
    }));
}

IPromise<> InventorySynchronizer::rebuild() {
    return bundleRepo_->getInventory().pipeInto(keepAlive([this](const InventoryItems& bundles) {
        return rowsOf(bundles).pipeInto(keepAlive([this, bundles](const InventoryItems& oldRows) {
            const InventoryChanges changes = rebuildInventory(oldRows, bundles, reply_.items);
            accept(changes);
            return inventoryRepo_->replaceAllItems(changes.inserts);
        }));
    }));
}

/// The rows that there are for `bundles`. A rebuild needs no others.
IPromise<InventoryItems> InventorySynchronizer::rowsOf(const InventoryItems& bundles) {
    const auto rows = std::make_shared<InventoryItems>();
    IPromise<> all = Promise::resolved();
    for (const InventoryItem& bundle : bundles) {
        all = Promise::when(all, inventoryRepo_->getItemByKey(bundle.key)
                                     .pipeInto([rows](const std::optional<InventoryItem>& row) {
                                         if (row) {
                                             rows->push_back(*row);
                                         }
                                         return Promise::resolved();
                                     }));
    }
    return all.pipeInto([rows] { return Promise::resolved(*rows); });
}

void InventorySynchronizer::accept(const InventoryChanges& changes) {
    hasChanges_ = !changes.empty();
    for (const QString& key : changes.outdatedKeys) {
        thumbService_->removeThumbnail(key, PublicationCoverType::Small);
        thumbService_->removeThumbnail(key, PublicationCoverType::Large);
    }
}

}  // namespace oblanto
