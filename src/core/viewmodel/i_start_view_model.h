#pragma once

#include <memory>

#include "core/viewmodel/i_view_model.h"
#include "core/viewmodel/inventory_list.h"
#include "foundation/binding/property_change.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// The start screen's list of the newest issues. Every list and every handler that follows a `loadList` tells
/// the view model that it can close its busy dialog.
class IStartViewModel : public virtual IViewModel {
public:
    static constexpr Property<InventoryList> kItems{"items"};

    /// One to ten issues, newest first; null until there are any.
    [[nodiscard]] virtual const InventoryList& items() const = 0;
    virtual void setItems(InventoryList items) = 0;
    [[nodiscard]] virtual PropertyChange& property() = 0;

    /// Opens a busy dialog and dispatches `InitializeTopTenSignal`.
    virtual void loadList() = 0;

    /// The local list could not be read, and no later read made up for it.
    virtual void handleGenericError() = 0;
    virtual void handleTimeout() = 0;
    /// The synchronisation failed.
    virtual void handleSyncServerError() = 0;
    virtual void handleSyncLocalError() = 0;
    /// No synchronisation was started, since the network is offline.
    virtual void handleOffline() = 0;
    /// The local list was empty, and a full synchronisation brought nothing.
    virtual void handleNoAvailableItems() = 0;

    /// Dispatching it runs `loadList` again. The cells share it, and may outlive the view model.
    [[nodiscard]] virtual std::shared_ptr<Signal<>> refresh() = 0;
};

}  // namespace oblanto
