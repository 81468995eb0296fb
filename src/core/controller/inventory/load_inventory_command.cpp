#include "core/controller/inventory/load_inventory_command.h"

#include "core/net/network_state.h"

namespace oblanto {

void LoadInventoryCommand::execute() {
    showItems().thenFinally(keepAlive([this] { synchronize(); }));
}

IPromise<InventoryItems> LoadInventoryCommand::showItems() {
    return inventoryRepo_->getItems(args_.onlyLocalItems, args_.start, args_.end)
        .fullfills(keepAlive([this](const InventoryItems& items) {
            listShown_ = true;
            viewModel_.call(&IInventoryViewModel::setItems, inventoryListOf(items));
        }));
}

void LoadInventoryCommand::synchronize() {
    if (args_.onlyLocalItems || args_.start || args_.end || NetworkState::current().offline()) {
        reportUnreadList();
        return;
    }
    synchronizer_->sync(args_.forceFullSync)
        .fullfills(keepAlive([this] {
            if (synchronizer_->hasChanges()) {
                showItems().thenFinally(keepAlive([this] { reportUnreadList(); }));
            } else {
                reportUnreadList();
            }
        }))
        .fails(keepAlive([this] {
            reportUnreadList();
            viewModel_.call(&IInventoryViewModel::handleSyncFail);
        }));
}

// Not at once: a notice over the list that the synchronisation then brings would stand for nothing. A read
// after a list has been shown leaves that list in place if it fails.
void LoadInventoryCommand::reportUnreadList() {
    if (!listShown_) {
        viewModel_.call(&IInventoryViewModel::handleGenericError);
    }
}

}  // namespace oblanto
