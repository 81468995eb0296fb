#pragma once

#include "core/model/news/news_item.h"
#include "core/viewmodel/i_view_model.h"
#include "foundation/binding/i_property_changeable.h"
#include "foundation/data/simple_collection.h"

namespace oblanto {

/// The news list. Both answers to an `update`, new items and the failure, close its busy dialog.
class INewsViewModel : public virtual IViewModel, public IPropertyChangeable {
public:
    static constexpr Property<Collection<NewsItem>> kItems{"items"};

    /// In the feed's order; null until a feed has been loaded.
    [[nodiscard]] virtual const Collection<NewsItem>& items() const = 0;
    virtual void setItems(Collection<NewsItem> items) = 0;

    /// Opens a busy dialog and dispatches `UpdateNewsSignal`.
    virtual void update() = 0;

    /// Tells the user that the feed could not be loaded. The items stay.
    virtual void loadFailedNotice() = 0;
};

}  // namespace oblanto
