#pragma once

#include <memory>

#include "core/controller/view_model_link.h"
#include "core/repository/inventory/i_inventory_repository.h"
#include "core/service/sync/inventory_synchronizer.h"
#include "core/signals/inventory_signals.h"
#include "core/viewmodel/i_inventory_view_model.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Gives the archive its list at once, and an unfiltered one again if a synchronisation changes the
/// inventory. A read that fails is told of only if no list could be read at all.
class LoadInventoryCommand : public Owner {
public:
    LoadInventoryCommand(const LoadInventoryArgs& args, std::shared_ptr<IInventoryRepository> inventoryRepo,
                         std::shared_ptr<InventorySynchronizer> synchronizer)
        : args_(args),
          viewModel_(args.viewModel),
          inventoryRepo_(std::move(inventoryRepo)),
          synchronizer_(std::move(synchronizer)) {}

    void execute();

private:
    IPromise<InventoryItems> showItems();
    void synchronize();
    /// Tells the view model if no list has been shown.
    void reportUnreadList();

    LoadInventoryArgs args_;
    ViewModelLink<IInventoryViewModel> viewModel_;
    std::shared_ptr<IInventoryRepository> inventoryRepo_;
    std::shared_ptr<InventorySynchronizer> synchronizer_;
    bool listShown_ = false;
};

}  // namespace oblanto
