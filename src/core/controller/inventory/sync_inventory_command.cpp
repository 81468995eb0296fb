/*
 * Runs one synchronisation and tells the view model either whether the inventory changed or that
 * the run failed.
 */
#include "core/controller/inventory/sync_inventory_command.h"

namespace oblanto {

void SyncInventoryCommand::execute() {
    synchronizer_->sync(forceFullSync_)
        .fullfills(keepAlive(
            [this] { viewModel_.call(&IInventoryViewModel::reloadListDone, synchronizer_->hasChanges()); }))
        .fails(keepAlive([this] { viewModel_.call(&IInventoryViewModel::handleSyncFail); }));
}

}  // namespace oblanto
