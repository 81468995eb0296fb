/*
 * Holds what a deletion needs from start to end: the keys, the receiver to tell, both repositories
 * and the locks. `execute` is the way in; `deleteAll` goes through the keys and calls
 * `resetStatus` for those whose file went.
 */
#pragma once

#include <memory>

#include "core/repository/bundle/i_bundle_repository.h"
#include "core/repository/inventory/i_inventory_repository.h"
#include "core/repository/inventory/inventory_locks.h"
#include "core/signals/publication_signals.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Removes issues from the device: their files and their page texts. An issue whose file won't go stays as it
/// is.
class DeleteBundlesCommand : public Owner {
public:
    DeleteBundlesCommand(DeleteBundlesArgs args, std::shared_ptr<IDeleteDoneReciever> receiver,
                         std::shared_ptr<IBundleRepository> bundleRepo,
                         std::shared_ptr<IInventoryRepository> inventoryRepo,
                         std::shared_ptr<InventoryLocks> locks)
        : args_(std::move(args)),
          receiver_(std::move(receiver)),
          bundleRepo_(std::move(bundleRepo)),
          inventoryRepo_(std::move(inventoryRepo)),
          locks_(std::move(locks)) {}

    void execute();

private:
    // Must run inside the lock that `execute` takes, as it changes rows without taking the lock
    // itself.
    IPromise<> deleteAll();
    // Resolves without a change when the key has no row.
    IPromise<> resetStatus(const QString& key);

    DeleteBundlesArgs args_;
    std::shared_ptr<IDeleteDoneReciever> receiver_;
    std::shared_ptr<IBundleRepository> bundleRepo_;
    std::shared_ptr<IInventoryRepository> inventoryRepo_;
    std::shared_ptr<InventoryLocks> locks_;
};

}  // namespace oblanto
