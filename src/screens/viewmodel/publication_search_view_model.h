/*
 * Adds a bundle and a search signal to the hit list it inherits. The bundle should be set before
 * search, because the signal carries only this view model and a receiver has to read the bundle
 * from it.
 */
#pragma once

#include <memory>

#include "core/signals/search_signals.h"
#include "screens/viewmodel/hit_list_view_model.h"

namespace oblanto {

/// Runs the search inside the issue that the reader has open.
class PublicationSearchViewModel : public HitListViewModel, public IPublicationSearchViewModel {
public:
    PublicationSearchViewModel(Injector& injector, std::shared_ptr<PublicationSearchSignal> searchSignal)
        : HitListViewModel(injector), searchSignal_(std::move(searchSignal)) {}

    [[nodiscard]] const std::shared_ptr<Bundle>& bundle() const override { return bundle_; }
    void setBundle(std::shared_ptr<Bundle> bundle) override { bundle_ = std::move(bundle); }

    void search() override { searchSignal_->dispatch(sharedOf(this)); }

private:
    std::shared_ptr<PublicationSearchSignal> searchSignal_;
    // Null until setBundle is called; shared with whoever set it.
    std::shared_ptr<Bundle> bundle_;
};

}  // namespace oblanto
