#pragma once

#include <memory>
#include <optional>

#include "core/signals/inventory_signals.h"
#include "core/signals/publication_signals.h"
#include "core/viewmodel/i_inventory_view_model.h"
#include "foundation/interfaces/i_disposable.h"
#include "screens/viewmodel/view_model_base.h"

namespace oblanto {

/// Holds the archive's list. After a reload or a deletion it lists all issues again, whatever the filter was.
class InventoryViewModel : public ViewModelBase, public IInventoryViewModel, public IDisposable {
public:
    InventoryViewModel(Injector& injector, std::shared_ptr<LoadInventorySignal> loadSignal,
                       std::shared_ptr<SyncInventorySignal> syncSignal,
                       std::shared_ptr<DeleteBundlesSignal> deleteSignal);

    /// Whether a tap on an archive cell marks its issue instead of opening it. A new view model turns it off.
    [[nodiscard]] static bool deleteMode();
    static void setDeleteMode(bool on);

    [[nodiscard]] const InventoryList& items() const override { return items_; }
    void setItems(InventoryList items) override;
    [[nodiscard]] bool limitToLocalItems() const override { return limitToLocalItems_; }
    void setLimitToLocalItems(bool limit) override;
    [[nodiscard]] Signal<>& deleteDone() override { return deleteDone_; }
    [[nodiscard]] std::shared_ptr<Signal<>> refresh() override { return refresh_; }
    [[nodiscard]] PropertyChange& property() override { return property_; }

    void loadList(bool forceFullSync = false, const std::optional<QDateTime>& start = std::nullopt,
                  const std::optional<QDateTime>& end = std::nullopt, bool onlyLocal = false) override;
    void deleteSelectedItems() override;
    void reloadList() override;
    void reloadListDone(bool /*hasNewItems*/) override { loadAll(); }

    void handleGenericError() override { showNotice(DictionaryKeys::invocationError); }
    void handleSyncFail() override;
    void handleTimeout() override { showNotice(DictionaryKeys::invocationTimeout); }

    void dispose() override;

private:
    void loadAll();
    void repeatLoad();

    std::shared_ptr<LoadInventorySignal> loadSignal_;
    std::shared_ptr<SyncInventorySignal> syncSignal_;
    std::shared_ptr<DeleteBundlesSignal> deleteSignal_;
    std::shared_ptr<Signal<>> refresh_ = std::make_shared<Signal<>>();
    Signal<> deleteDone_;
    InventoryList items_;
    bool limitToLocalItems_ = false;
    std::optional<LoadInventoryArgs> lastLoad_;
    PropertyChange property_;
};

}  // namespace oblanto
