#pragma once

#include <QString>
#include <memory>

#include "core/model/search/search_result.h"
#include "core/viewmodel/i_view_model.h"
#include "foundation/binding/i_property_changeable.h"
#include "foundation/data/simple_collection.h"
#include "platform/signals/signal.h"

namespace oblanto {

class Bundle;

/// What the two searches have in common: a phrase, and the hits on show.
class IHitListViewModel : public virtual IViewModel, public IPropertyChangeable {
public:
    static constexpr Property<Collection<SearchResultItem>> kItems{"items"};
    static constexpr Property<QString> kQuery{"query"};

    /// Never null. They stay as they are when a search fails.
    [[nodiscard]] virtual const Collection<SearchResultItem>& items() const = 0;
    virtual void setItems(Collection<SearchResultItem> items) = 0;

    /// Empties the collection on show, and publishes a new one.
    void replaceItems(SearchHits hits) {
        items()->removeAll();
        setItems(collectionOf(std::move(hits)));
    }

    /// As it was typed.
    [[nodiscard]] virtual const QString& query() const = 0;
    virtual void setQuery(const QString& query) = 0;

    virtual void search() = 0;
};

/// The search through all issues. `search` opens a busy dialog and dispatches `SearchSignal`; new items or
/// one of the two notices close the dialog.
class ISearchViewModel : public virtual IHitListViewModel {
public:
    static constexpr Property<bool> kLimitToLocalItems{"limitToLocalItems"};

    [[nodiscard]] virtual bool limitToLocalItems() const = 0;
    virtual void setLimitToLocalItems(bool limit) = 0;

    virtual void showGenericErrorNotice() = 0;
    virtual void showTimeoutNotice() = 0;

    /// Dispatching it repeats the last search. The cells share it, and may outlive the view model.
    [[nodiscard]] virtual std::shared_ptr<Signal<>> refresh() = 0;
};

/// The search inside the open issue. `search` dispatches `PublicationSearchSignal`, whose command sees to the
/// dialogs.
class IPublicationSearchViewModel : public virtual IHitListViewModel {
public:
    /// It must be set before the first search.
    [[nodiscard]] virtual const std::shared_ptr<Bundle>& bundle() const = 0;
    virtual void setBundle(std::shared_ptr<Bundle> bundle) = 0;
};

}  // namespace oblanto
