#include "core/controller/inventory/load_inventory_command.h"

#include "core/net/network_state.h"

namespace oblanto {

void LoadInventoryCommand::execute() {
    showItems()
        .fails(keepAlive([this] { viewModel_.call(&IInventoryViewModel::handleGenericError); }))
        .thenFinally(keepAlive([this] { synchronize(); }));
}

IPromise<InventoryItems> LoadInventoryCommand::showItems() {
    return inventoryRepo_->getItems(args_.onlyLocalItems, args_.start, args_.end)
        .fullfills(keepAlive([this](const InventoryItems& items) {
            viewModel_.call(&IInventoryViewModel::setItems, inventoryListOf(items));
        }));
}

void LoadInventoryCommand::synchronize() {
    if (args_.onlyLocalItems || args_.start || args_.end || NetworkState::current().offline()) {
        return;
    }
    synchronizer_->sync(args_.forceFullSync)
        .fullfills(keepAlive([this] {
            if (synchronizer_->hasChanges()) {
                showItems();
            }
        }))
        .fails(keepAlive([this] { viewModel_.call(&IInventoryViewModel::handleSyncFail); }));
}

}  // namespace oblanto
