#pragma once

#include <memory>

#include "core/signals/search_signals.h"
#include "screens/viewmodel/hit_list_view_model.h"

namespace oblanto {

/// Runs the search through all issues under a busy dialog, and tells the user when it fails.
class SearchViewModel : public HitListViewModel, public ISearchViewModel {
public:
    SearchViewModel(Injector& injector, std::shared_ptr<SearchSignal> searchSignal);

    [[nodiscard]] bool limitToLocalItems() const override { return limitToLocalItems_; }
    void setLimitToLocalItems(bool limit) override;
    [[nodiscard]] std::shared_ptr<Signal<>> refresh() override { return refresh_; }

    void search() override;

    void showGenericErrorNotice() override { showNotice(DictionaryKeys::searchFailed); }
    void showTimeoutNotice() override { showNotice(DictionaryKeys::searchTimeout); }

private:
    std::shared_ptr<SearchSignal> searchSignal_;
    std::shared_ptr<Signal<>> refresh_ = std::make_shared<Signal<>>();
    bool limitToLocalItems_ = false;
};

}  // namespace oblanto
