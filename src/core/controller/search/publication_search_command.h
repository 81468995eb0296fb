#pragma once

#include <memory>

#include "core/service/search/i_search_services.h"
#include "core/viewmodel/i_search_view_models.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Searches the open issue under a busy dialog, and gives its view model the hits or the user a notice.
class PublicationSearchCommand : public Owner {
public:
    PublicationSearchCommand(const std::shared_ptr<IPublicationSearchViewModel>& viewModel,
                             std::shared_ptr<IPublicationSearchService> service)
        : viewModel_(viewModel), service_(std::move(service)) {}

    void execute();

private:
    std::weak_ptr<IPublicationSearchViewModel> viewModel_;
    std::shared_ptr<IPublicationSearchService> service_;
    DialogHandle busy_;
};

}  // namespace oblanto
