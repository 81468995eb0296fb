#pragma once

#include <memory>

#include "core/controller/view_model_link.h"
#include "core/service/sync/inventory_synchronizer.h"
#include "core/signals/inventory_signals.h"
#include "core/viewmodel/i_inventory_view_model.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Synchronises because the user asked for it, and so also when the network seems to be offline.
class SyncInventoryCommand : public Owner {
public:
    SyncInventoryCommand(const SyncInventoryArgs& args, std::shared_ptr<InventorySynchronizer> synchronizer)
        : viewModel_(args.viewModel),
          forceFullSync_(args.forceFullSync),
          synchronizer_(std::move(synchronizer)) {}

    void execute();

private:
    ViewModelLink<IInventoryViewModel> viewModel_;
    bool forceFullSync_;
    std::shared_ptr<InventorySynchronizer> synchronizer_;
};

}  // namespace oblanto
