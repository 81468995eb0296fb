/*
 * Holds the children of a row or column and brings them to the display. Setting a list makes a
 * child count pending; the next draw then calls dropOldChildren(), and the subclass's layOut()
 * walks the list through placeChildren(). Lists are replaced whole and never edited, so a running
 * pass can hold on to its own.
 */
#include "toolkit/components/containers/list_container.h"

#include <algorithm>
#include <utility>

namespace oblanto {

ListContainer::ListContainer(TaggedSize taggedSize, DisplayObjects items,
                             const LayoutDefinition& defaultLayout)
    : ContainerBase(taggedSize), layouts_(defaultLayout) {
    replaceItems(std::move(items));
}

void ListContainer::setItems(const DisplayObjects& items) {
    if (items == *items_) {
        itemsSetAgain();
    } else {
        replaceItems(items);
    }
}

void ListContainer::setItems(DisplayObjects&& items) {
    if (items == *items_) {
        itemsSetAgain();
    } else {
        replaceItems(std::move(items));
    }
}

void ListContainer::replaceItems(DisplayObjects items) {
    items_ = std::make_shared<const DisplayObjects>(std::move(items));
    itemsChanged();
}

void ListContainer::itemsChanged() {
    requestRender();
    pending().setChildren(static_cast<int>(items_->size()));
}

void ListContainer::dispose() {
    ContainerBase::dispose();
    // The list is emptied before any child is disposed, and with an empty list rather than null,
    // because other methods dereference items_ unchecked.
    const auto items = std::exchange(items_, std::make_shared<const DisplayObjects>());
    for (const auto& child : *items) {
        disposeIfPossible(child.get());
    }
}

void ListContainer::dropOldChildren() {
    const auto shown = holder().children();
    // If A B C D are shown and the new list is A B X D, two stay, and D and C leave. Since what
    // stays is a prefix, placeChildren() can append the rest and still get the list's order.
    const auto staying = keepsLeadingChildren() ? std::ranges::mismatch(shown, *items_).in1 - shown.begin()
                                                : std::ptrdiff_t{0};
    // From the top, as `removeChildren` does; a copy, since a listener to a removal may change the holder.
    const DisplayObjects leaving(shown.begin() + staying, shown.end());
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child) {
        holder().removeChild(*child);
    }
}

void ListContainer::placeChildren(const std::function<void(DisplayObject&, const LayoutDefinition&)>& place) {
    IScrollContainer* const scroller = scrollContainer();
    LayoutDefinition unset;
    // Each pass hands out the margins from the first again. When getNext() has none, `unset`
    // stands in.
    layouts_.reset();
    // A child that is drawn or shown may have the list replaced.
    const std::shared_ptr<const DisplayObjects> items = items_;
    for (const auto& child : *items) {
        LayoutDefinition* const next = layouts_.getNext();
        LayoutDefinition& layout = next != nullptr ? *next : unset;
        layout.normalize();
        place(*child, layout);
        if (child->parent() != &holder()) {
            holder().addChild(child);
        }
        // This comes after the child has joined the holder, since its bounds are worked out
        // relative to the scroll container.
        if (scroller != nullptr && scroller->isVirtualizing()) {
            scroller->virtualizeChild(*child);
        }
    }
}

IScrollContainer* ListContainer::scrollContainer() const {
    // A container keeps its item in its holder.
    return parent() != nullptr ? dynamic_cast<IScrollContainer*>(parent()->parent()) : nullptr;
}

}  // namespace oblanto
