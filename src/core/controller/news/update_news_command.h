#pragma once

#include <memory>

#include "core/controller/view_model_link.h"
#include "core/service/news/i_news_service.h"
#include "core/viewmodel/i_news_view_model.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Gives the news list a fresh feed, or word that there is none. Nothing is stored or retried.
class UpdateNewsCommand : public Owner {
public:
    UpdateNewsCommand(const std::shared_ptr<INewsViewModel>& viewModel, std::shared_ptr<INewsService> service)
        : viewModel_(viewModel), service_(std::move(service)) {}

    void execute();

private:
    ViewModelLink<INewsViewModel> viewModel_;
    std::shared_ptr<INewsService> service_;
};

}  // namespace oblanto
