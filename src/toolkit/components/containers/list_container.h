#pragma once

#include <functional>
#include <memory>

#include "toolkit/components/containers/container_base.h"
#include "toolkit/components/containers/i_scroll_container.h"
#include "toolkit/components/layout/layout_provider.h"

namespace oblanto {

/// What rows and columns share: a list of children, which take their margins in turn from `layouts` and reach
/// the display with the next draw. The container's whole area takes touches.
class ListContainer : public ContainerBase {
public:
    /// The list that it has, given again, is kept without a copy.
    void setItems(const DisplayObjects& items);
    void setItems(DisplayObjects&& items);

    [[nodiscard]] LayoutProvider& layouts() { return layouts_; }

    /// Disposes the children too.
    void dispose() override;

protected:
    ListContainer(TaggedSize taggedSize, DisplayObjects items, const LayoutDefinition& defaultLayout);

    /// What setting the list that it has again makes pending: for a row, as much as a new list.
    virtual void itemsSetAgain() { itemsChanged(); }

    /// Calls `place` with each child and its margins, and puts the child on the display. Inside a scroll
    /// container, only those in view are shown.
    void placeChildren(const std::function<void(DisplayObject&, const LayoutDefinition&)>& place);

    /// Whether the children with which the new list begins, in the order shown, may stay on the display
    /// through a pass that has a new list. Such a child neither leaves the stage nor is painted anew unless
    /// the pass moves it, and it ends where it would have ended had it been added again.
    [[nodiscard]] virtual bool keepsLeadingChildren() const { return true; }

private:
    void replaceItems(DisplayObjects items);
    void itemsChanged();
    void dropOldChildren() final;
    [[nodiscard]] IScrollContainer* scrollContainer() const;

    /// Shared with a pass that runs over it, so that a list set meanwhile leaves the pass its own.
    std::shared_ptr<const DisplayObjects> items_ = std::make_shared<const DisplayObjects>();
    LayoutProvider layouts_;
};

}  // namespace oblanto
