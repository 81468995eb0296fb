#pragma once

#include <memory>

#include "core/controller/view_model_link.h"
#include "core/repository/inventory/i_inventory_repository.h"
#include "core/service/sync/inventory_synchronizer.h"
#include "core/viewmodel/i_start_view_model.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Gives the start screen the newest issues at once, and again if a synchronisation changes the inventory. A
/// read that fails is told of only if no later read makes up for it.
class InitializeTopTenCommand : public Owner {
public:
    InitializeTopTenCommand(const std::shared_ptr<IStartViewModel>& viewModel,
                            std::shared_ptr<IInventoryRepository> inventoryRepo,
                            std::shared_ptr<InventorySynchronizer> synchronizer)
        : viewModel_(viewModel),
          inventoryRepo_(std::move(inventoryRepo)),
          synchronizer_(std::move(synchronizer)) {}

    void execute();

private:
    IPromise<InventoryItems> showLatestItems();
    void synchronize();
    /// Tells the view model once if the last read failed.
    void reportUnreadList();

    ViewModelLink<IStartViewModel> viewModel_;
    std::shared_ptr<IInventoryRepository> inventoryRepo_;
    std::shared_ptr<InventorySynchronizer> synchronizer_;
    bool hasLocalItems_ = false;
    bool listUnread_ = false;
};

}  // namespace oblanto
