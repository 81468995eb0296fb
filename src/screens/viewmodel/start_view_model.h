/*
 * Holds a shared inventory list and gives each outcome of a load its own entry point. The load
 * signal receives this view model, so its receiver can answer with setItems or one of the handle
 * methods. Each of those closes the busy dialog, either directly or through showNotice.
 */
#pragma once

#include <memory>

#include "core/signals/inventory_signals.h"
#include "core/viewmodel/i_start_view_model.h"
#include "foundation/interfaces/i_disposable.h"
#include "screens/viewmodel/view_model_base.h"

namespace oblanto {

/// Holds the newest issues, and tells the user only of the failures that leave nothing to show.
class StartViewModel : public ViewModelBase, public IStartViewModel, public IDisposable {
public:
    StartViewModel(Injector& injector, std::shared_ptr<InitializeTopTenSignal> startSignal);

    [[nodiscard]] const InventoryList& items() const override { return items_; }
    void setItems(InventoryList items) override;
    [[nodiscard]] PropertyChange& property() override { return property_; }
    [[nodiscard]] std::shared_ptr<Signal<>> refresh() override { return refresh_; }

    void loadList() override;

    void handleGenericError() override { showNotice(DictionaryKeys::invocationError); }
    void handleTimeout() override { showNotice(DictionaryKeys::invocationTimeout); }
    void handleSyncServerError() override;
    // Local and server errors are treated alike: a notice appears only if the list is null or
    // empty.
    void handleSyncLocalError() override { handleSyncServerError(); }
    // Being offline ends the wait without a message and keeps the items.
    void handleOffline() override { closeBusy(); }
    void handleNoAvailableItems() override { showNotice(DictionaryKeys::startNoAvailableItems); }

    void dispose() override;

private:
    std::shared_ptr<InitializeTopTenSignal> startSignal_;
    std::shared_ptr<Signal<>> refresh_ = std::make_shared<Signal<>>();
    // Null until setItems is called and again after dispose, so readers must test it.
    InventoryList items_;
    PropertyChange property_;
};

}  // namespace oblanto
