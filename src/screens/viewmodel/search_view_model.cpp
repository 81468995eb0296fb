/*
 * Starts a search under the busy dialog, either directly or when the refresh signal is dispatched.
 */
#include "screens/viewmodel/search_view_model.h"

namespace oblanto {

SearchViewModel::SearchViewModel(Injector& injector, std::shared_ptr<SearchSignal> searchSignal)
    : HitListViewModel(injector), searchSignal_(std::move(searchSignal)) {
    // Bound to lifetime_ because refresh() shares the signal, which can therefore outlive the
    // captured this.
    refresh_->add(lifetime_, [this] { search(); });
}

void SearchViewModel::setLimitToLocalItems(bool limit) {
    property().set(kLimitToLocalItems, limitToLocalItems_, limit);
}

void SearchViewModel::search() {
    openBusy();
    searchSignal_->dispatch(sharedOf(this));
}

}  // namespace oblanto
