/*
 * Update opens the busy dialog before it dispatches this view model, and setItems publishes the
 * items before it closes the dialog.
 */
#include "screens/viewmodel/news_view_model.h"

namespace oblanto {

void NewsViewModel::setItems(Collection<NewsItem> items) {
    property_.set(kItems, items_, std::move(items));
    closeBusy();
}

void NewsViewModel::update() {
    openBusy();
    updateSignal_->dispatch(sharedOf(this));
}

}  // namespace oblanto
