#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "core/signals/i_delete_done_reciever.h"
#include "core/viewmodel/i_view_model.h"
#include "core/viewmodel/inventory_list.h"
#include "foundation/binding/i_property_changeable.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// The archive's list of issues. Every list and every handler that follows a request tells the view model
/// that it can close its busy dialog.
class IInventoryViewModel : public virtual IViewModel,
                            public IPropertyChangeable,
                            public IDeleteDoneReciever {
public:
    static constexpr Property<InventoryList> kItems{"items"};
    static constexpr Property<bool> kLimitToLocalItems{"limitToLocalItems"};

    /// Newest first; null until the first list, which may be empty, has been read.
    [[nodiscard]] virtual const InventoryList& items() const = 0;
    virtual void setItems(InventoryList items) = 0;

    [[nodiscard]] virtual bool limitToLocalItems() const = 0;
    virtual void setLimitToLocalItems(bool limit) = 0;

    /// Opens a busy dialog and dispatches `LoadInventorySignal`. `end` counts only together with `start`.
    virtual void loadList(bool forceFullSync = false, const std::optional<QDateTime>& start = std::nullopt,
                          const std::optional<QDateTime>& end = std::nullopt, bool onlyLocal = false) = 0;

    /// Dispatches `DeleteBundlesSignal` for the issues that are marked as selected.
    virtual void deleteSelectedItems() = 0;

    /// The local list could not be read, neither before the synchronisation nor after it.
    virtual void handleGenericError() = 0;
    virtual void handleSyncFail() = 0;
    virtual void handleTimeout() = 0;

    /// Asks the user, and then dispatches `SyncInventorySignal` for a full synchronisation.
    virtual void reloadList() = 0;
    /// That synchronisation has succeeded.
    virtual void reloadListDone(bool hasChanges) = 0;

    /// Dispatching it repeats the last `loadList`. The cells share it, and may outlive the view model.
    [[nodiscard]] virtual std::shared_ptr<Signal<>> refresh() = 0;
};

}  // namespace oblanto
