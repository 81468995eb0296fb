/*
 * Shows the stored list first, then synchronises, and reads the list again if that changed
 * anything. The flags carry the outcome of the last read from one step to the next, so the steps
 * must run in this order.
 */
#include "core/controller/inventory/initialize_top_ten_command.h"

#include <utility>

#include "core/net/network_state.h"

namespace oblanto {

void InitializeTopTenCommand::execute() {
    showLatestItems().thenFinally(keepAlive([this] { synchronize(); }));
}

IPromise<InventoryItems> InitializeTopTenCommand::showLatestItems() {
    return inventoryRepo_->getLatestItems()
        .fullfills(keepAlive([this](const InventoryItems& items) {
            listUnread_ = false;
            hasLocalItems_ = !items.empty();
            if (hasLocalItems_) {
                viewModel_.call(&IStartViewModel::setItems, inventoryListOf(items));
            }
        }))
        .fails(keepAlive([this] { listUnread_ = true; }));
}

void InitializeTopTenCommand::synchronize() {
    if (NetworkState::current().offline()) {
        reportUnreadList();
        viewModel_.call(&IStartViewModel::handleOffline);
        return;
    }
    // True for an empty inventory and also after a failed first read, which leaves the flag at its
    // initial false.
    const bool full = !hasLocalItems_;
    synchronizer_->sync(full)
        .fails(keepAlive([this] {
            // A synchronisation can fail after it has changed something. The list is then read
            // again below, and only that read decides whether the notice is due.
            if (!synchronizer_->hasChanges()) {
                reportUnreadList();
            }
            viewModel_.call(&IStartViewModel::handleSyncServerError);
        }))
        .thenFinally(keepAlive([this, full] {
            if (synchronizer_->hasChanges()) {
                showLatestItems().thenFinally(keepAlive([this] { reportUnreadList(); }));
                return;
            }
            reportUnreadList();
            if (full) {
                viewModel_.call(&IStartViewModel::handleNoAvailableItems);
            }
        }));
}

// Not at once: a notice over the list that the synchronisation then brings would stand for nothing.
void InitializeTopTenCommand::reportUnreadList() {
    // Clearing the flag while testing it keeps a second call from repeating the notice.
    if (std::exchange(listUnread_, false)) {
        viewModel_.call(&IStartViewModel::handleGenericError);
    }
}

}  // namespace oblanto
