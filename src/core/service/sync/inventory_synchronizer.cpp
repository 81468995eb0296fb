#include "core/service/sync/inventory_synchronizer.h"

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
    return locks_->synchronization.run(keepAlive([this, forceFullSync] { return requestAndMerge(forceFullSync); }))
        .fails(keepAlive([this](const Fault& fault) {
            Logger::log(this,
                        StringUtils::format("InventorySyncronizer: Sync failed. Type={0}, fault(s)={1}",
                                            valueOf(syncType_), fault.toString()),
                        Logger::levels.warning);
        }));
}

IPromise<> InventorySynchronizer::requestAndMerge(bool forceFullSync) {
    syncType_ = RemoteSyncType::NOT_SET;
    hasChanges_ = false;
    return service_->synchronize(token_->deviceKey, forceFullSync ? std::nullopt : inventoryRepo_->lastSyncAt())
        .pipeInto(keepAlive([this](const SyncResult& reply) {
            return locks_->changes.run(keepAlive([this, reply] { return merge(reply); }));
        }));
}

IPromise<> InventorySynchronizer::merge(const SyncResult& reply) {
    syncType_ = reply.syncType;
    const bool incremental = syncType_ == RemoteSyncType::INCREMENTAL;
    const auto earlierTime = incremental ? inventoryRepo_->lastSyncAt() : inventoryRepo_->takeLastSyncAt();
    const auto time = reply.lastSyncAt ? reply.lastSyncAt : earlierTime;
    return (incremental ? applyChanges(reply.items) : rebuild(reply.items)).fullfills(keepAlive([this, time] {
        inventoryRepo_->setLastSyncAt(time);
    }));
}

IPromise<> InventorySynchronizer::applyChanges(const InventoryItems& reply) {
    return inventoryRepo_->getItems().pipeInto(keepAlive([this, reply](const InventoryItems& rows) {
        const InventoryChanges changes = mergeIncrementally(rows, reply);
        accept(changes);
        const IPromise<> removed = inventoryRepo_->removeItems(changes.deletes);
        const IPromise<> added = inventoryRepo_->addItems(changes.inserts);
        const IPromise<> updated = inventoryRepo_->updateItems(changes.updates);
        return Promise::when(removed, added, updated);
    }));
}

IPromise<> InventorySynchronizer::rebuild(const InventoryItems& reply) {
    return Promise::when(inventoryRepo_->getItems(), bundleRepo_->getInventory())
        .pipeInto(keepAlive([this, reply](const InventoryItems& bundles, const InventoryItems& oldRows) {
            const InventoryChanges changes = rebuildInventory(oldRows, bundles, reply);
            accept(changes);
            return inventoryRepo_->replaceAllItems(changes.inserts);
        }));
}

void InventorySynchronizer::accept(const InventoryChanges& changes) {
    hasChanges_ = !changes.empty();
    for (const QString& key : changes.outdatedKeys) {
        thumbService_->removeThumbnail(key, PublicationCoverType::Small);
        thumbService_->removeThumbnail(key, PublicationCoverType::Large);
    }
}

}  // namespace oblanto
