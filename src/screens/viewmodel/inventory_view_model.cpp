#include "screens/viewmodel/inventory_view_model.h"

#include "core/app/resources.h"
#include "core/modal/observer.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

struct DeleteMode {
    bool on = false;
};

}  // namespace

InventoryViewModel::InventoryViewModel(Injector& injector, std::shared_ptr<LoadInventorySignal> loadSignal,
                                       std::shared_ptr<SyncInventorySignal> syncSignal,
                                       std::shared_ptr<DeleteBundlesSignal> deleteSignal)
    : ViewModelBase(injector),
      loadSignal_(std::move(loadSignal)),
      syncSignal_(std::move(syncSignal)),
      deleteSignal_(std::move(deleteSignal)) {
    setDeleteMode(false);
    refresh_->add(lifetime_, [this] { repeatLoad(); });
    deleteDone_.add(lifetime_, [this] { loadAll(); });
}

bool InventoryViewModel::deleteMode() {
    return runLocal<DeleteMode>().on;
}

void InventoryViewModel::setDeleteMode(bool on) {
    runLocal<DeleteMode>().on = on;
}

void InventoryViewModel::setItems(InventoryList items) {
    property_.set(kItems, items_, std::move(items));
    closeBusy();
}

void InventoryViewModel::setLimitToLocalItems(bool limit) {
    property_.set(kLimitToLocalItems, limitToLocalItems_, limit);
}

void InventoryViewModel::loadList(bool forceFullSync, const std::optional<QDateTime>& start,
                                  const std::optional<QDateTime>& end, bool onlyLocal) {
    lastLoad_ = {.viewModel = sharedOf(this),
                 .forceFullSync = forceFullSync,
                 .onlyLocalItems = onlyLocal,
                 .start = start,
                 .end = start ? end : std::nullopt};
    repeatLoad();
}

void InventoryViewModel::loadAll() {
    closeBusy();
    loadList();
}

void InventoryViewModel::repeatLoad() {
    if (lastLoad_) {
        openBusy();
        loadSignal_->dispatch(*lastLoad_);
    }
}

void InventoryViewModel::deleteSelectedItems() {
    DeleteBundlesArgs marked;
    if (items_) {
        for (const auto& item : items_->toArray()) {
            if (item->selected) {
                marked.keys.append(item->key);
            }
        }
    }
    deleteSignal_->dispatch(marked, sharedOf(this));
}

void InventoryViewModel::reloadList() {
    const DialogHandle question =
        requestConfirm(ModalArgs(messageFor(DictionaryKeys::inventoryLongOperation)));
    question->add(Observer::of(whileAlive([this](const ModalResponse& answer) {
        if (answer.accepted()) {
            openBusy();
            syncSignal_->dispatch({.viewModel = sharedOf(this), .forceFullSync = true});
        }
    })));
}

void InventoryViewModel::handleSyncFail() {
    closeBusy();
    if (!items_ || items_->length() == 0) {
        showNotice(DictionaryKeys::invocationError);
    }
}

void InventoryViewModel::dispose() {
    closeBusy();
    lifetime_.end();
    refresh_->removeAll();
    deleteDone_.removeAll();
    if (const InventoryList items = std::exchange(items_, nullptr)) {
        items->removeAll();
    }
}

}  // namespace oblanto
