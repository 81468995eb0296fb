#pragma once

#include <memory>

#include "core/controller/view_model_link.h"
#include "core/repository/inventory/i_inventory_repository.h"
#include "core/service/search/i_search_services.h"
#include "core/viewmodel/i_search_view_models.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Gives the search screen its first page of hits: from the back end, or from the issues on the device when
/// the user asks for those or the network is offline.
class SearchCommand : public Owner {
public:
    SearchCommand(const std::shared_ptr<ISearchViewModel>& vm, std::shared_ptr<ISearchService> remoteService,
                  std::shared_ptr<ILocalSearchService> localService,
                  std::shared_ptr<IInventoryRepository> inventoryRepo);

    void execute();

private:
    IPromise<SearchHits> searchRemotely();

    ViewModelLink<ISearchViewModel> vm_;
    QString query_;
    bool limitToLocalItems_;
    std::shared_ptr<ISearchService> remoteService_;
    std::shared_ptr<ILocalSearchService> localService_;
    std::shared_ptr<IInventoryRepository> inventoryRepo_;
};

}  // namespace oblanto
