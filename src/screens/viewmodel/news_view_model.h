/*
 * Keeps a list of news items and announces its replacement through a property change. A load
 * starts with update, which sends this view model along with the signal, and ends in setItems or
 * loadFailedNotice.
 */
#pragma once

#include <memory>

#include "core/signals/update_news_signal.h"
#include "core/viewmodel/i_news_view_model.h"
#include "screens/viewmodel/view_model_base.h"

namespace oblanto {

/// Holds the items of the last feed that could be loaded.
class NewsViewModel : public ViewModelBase, public INewsViewModel {
public:
    NewsViewModel(Injector& injector, std::shared_ptr<UpdateNewsSignal> updateSignal)
        : ViewModelBase(injector), updateSignal_(std::move(updateSignal)) {}

    [[nodiscard]] const Collection<NewsItem>& items() const override { return items_; }
    void setItems(Collection<NewsItem> items) override;
    [[nodiscard]] PropertyChange& property() override { return property_; }

    void update() override;
    // Leaves items_ untouched, and showNotice also closes the busy dialog that update opened.
    void loadFailedNotice() override { showNotice(DictionaryKeys::newsInvocationError); }

private:
    std::shared_ptr<UpdateNewsSignal> updateSignal_;
    Collection<NewsItem> items_;
    PropertyChange property_;
};

}  // namespace oblanto
