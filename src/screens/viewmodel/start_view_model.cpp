/*
 * Loads the start list under a busy dialog and publishes it when it arrives. Both setItems and the
 * server error close the dialog that loadList opened.
 */
#include "screens/viewmodel/start_view_model.h"

namespace oblanto {

StartViewModel::StartViewModel(Injector& injector, std::shared_ptr<InitializeTopTenSignal> startSignal)
    : ViewModelBase(injector), startSignal_(std::move(startSignal)) {
    refresh_->add(lifetime_, [this] { loadList(); });
}

void StartViewModel::setItems(InventoryList items) {
    property_.set(kItems, items_, std::move(items));
    closeBusy();
}

void StartViewModel::loadList() {
    openBusy();
    startSignal_->dispatch(sharedOf(this));
}

void StartViewModel::handleSyncServerError() {
    closeBusy();
    // The list is null before the first load, so that is tested before its length.
    if (!items_ || items_->length() == 0) {
        showNotice(DictionaryKeys::invocationError);
    }
}

void StartViewModel::dispose() {
    closeBusy();
    lifetime_.end();
    if (const InventoryList items = std::exchange(items_, nullptr)) {
        // Empties the list object itself, so other holders of the same list see it empty too.
        items->removeAll();
    }
}

}  // namespace oblanto
