#pragma once

#include "core/viewmodel/i_search_view_models.h"
#include "screens/viewmodel/view_model_base.h"

namespace oblanto {

/// The base of the two searches' view models: it holds the phrase and the hits.
class HitListViewModel : public ViewModelBase, public virtual IHitListViewModel {
public:
    using ViewModelBase::ViewModelBase;

    [[nodiscard]] const Collection<SearchResultItem>& items() const override { return items_; }
    void setItems(Collection<SearchResultItem> items) override {
        closeBusy();
        property_.set(kItems, items_, std::move(items));
    }

    [[nodiscard]] const QString& query() const override { return query_; }
    void setQuery(const QString& query) override { property_.set(kQuery, query_, query); }

    [[nodiscard]] PropertyChange& property() override { return property_; }

private:
    Collection<SearchResultItem> items_ = collectionOf<SearchResultItem>();
    QString query_;
    PropertyChange property_;
};

}  // namespace oblanto
