#pragma once

#include <memory>

#include "core/model/device/device_token.h"
#include "core/repository/bundle/i_bundle_repository.h"
#include "core/repository/inventory/i_inventory_repository.h"
#include "core/repository/inventory/inventory_locks.h"
#include "core/service/cover/i_thumbnail_service.h"
#include "core/service/sync/i_inventory_service.h"
#include "core/service/sync/inventory_merge.h"
#include "core/service/sync/sync_result.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Brings the inventory in step with the back end, for one run of a use case.
///
/// Synchronisations wait for one another. One that fails or is cut off at any point loses nothing: the
/// reply's time is stored last, so the next one fetches the same changes again, and a full rebuild replaces
/// the rows in one step and leaves no time behind until it has.
class InventorySynchronizer : public Owner {
public:
    InventorySynchronizer(std::shared_ptr<DeviceToken> token, std::shared_ptr<IInventoryService> service,
                          std::shared_ptr<IInventoryRepository> inventoryRepo,
                          std::shared_ptr<IBundleRepository> bundleRepo,
                          std::shared_ptr<IThumbnailService> thumbService,
                          std::shared_ptr<InventoryLocks> locks);

    /// Asks for the changes since last time, or for everything if forced or there was no last time. Resolves
    /// once they are written; a failure is logged, and rejects.
    IPromise<> sync(bool forceFullSync);

    /// Whether the last reply added, changed or removed any issue.
    [[nodiscard]] bool hasChanges() const { return hasChanges_; }
    /// What the last reply said that it was.
    [[nodiscard]] RemoteSyncType syncType() const { return reply_.syncType; }

private:
    IPromise<> requestAndMerge(bool forceFullSync);
    IPromise<> merge();
    IPromise<> applyChanges();
    IPromise<> rebuild();
    IPromise<InventoryItems> rowsOf(const InventoryItems& bundles);
    void accept(const InventoryChanges& changes);

    std::shared_ptr<DeviceToken> token_;
    std::shared_ptr<IInventoryService> service_;
    std::shared_ptr<IInventoryRepository> inventoryRepo_;
    std::shared_ptr<IBundleRepository> bundleRepo_;
    std::shared_ptr<IThumbnailService> thumbService_;
    std::shared_ptr<InventoryLocks> locks_;
    SyncResult reply_;
    bool hasChanges_ = false;
};

}  // namespace oblanto
