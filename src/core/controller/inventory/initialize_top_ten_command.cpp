#include "core/controller/inventory/initialize_top_ten_command.h"

#include "core/net/network_state.h"

namespace oblanto {

void InitializeTopTenCommand::execute() {
    showLatestItems().thenFinally(keepAlive([this] { synchronize(); }));
}

IPromise<InventoryItems> InitializeTopTenCommand::showLatestItems() {
    return inventoryRepo_->getLatestItems()
        .fullfills(keepAlive([this](const InventoryItems& items) {
            hasLocalItems_ = !items.empty();
            if (hasLocalItems_) {
                viewModel_.call(&IStartViewModel::setItems, inventoryListOf(items));
            }
        }))
        .fails(keepAlive([this] { viewModel_.call(&IStartViewModel::handleGenericError); }));
}

void InitializeTopTenCommand::synchronize() {
    if (NetworkState::current().offline()) {
        viewModel_.call(&IStartViewModel::handleOffline);
        return;
    }
    const bool full = !hasLocalItems_;
    synchronizer_->sync(full)
        .fails(keepAlive([this] { viewModel_.call(&IStartViewModel::handleSyncServerError); }))
        .thenFinally(keepAlive([this, full] {
            if (synchronizer_->hasChanges()) {
                showLatestItems();
            } else if (full) {
                viewModel_.call(&IStartViewModel::handleNoAvailableItems);
            }
        }));
}

}  // namespace oblanto
