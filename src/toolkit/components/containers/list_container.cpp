#include "toolkit/components/containers/list_container.h"

#include <algorithm>
#include <utility>

namespace oblanto {

ListContainer::ListContainer(TaggedSize taggedSize, DisplayObjects items,
                             const LayoutDefinition& defaultLayout)
    : ContainerBase(taggedSize), layouts_(defaultLayout) {
    ListContainer::setItems(std::move(items));
}

void ListContainer::setItems(DisplayObjects items) {
    items_ = std::move(items);
    requestRender();
    pending().setChildren(static_cast<int>(items_.size()));
}

void ListContainer::dispose() {
    ContainerBase::dispose();
    for (const auto& child : std::exchange(items_, {})) {
        disposeIfPossible(child.get());
    }
}

void ListContainer::dropOldChildren() {
    const auto shown = holder().children();
    const auto staying =
        keepsLeadingChildren() ? std::ranges::mismatch(shown, items_).in1 - shown.begin() : std::ptrdiff_t{0};
    // From the top, as `removeChildren` does; a copy, since a listener to a removal may change the holder.
    const DisplayObjects leaving(shown.begin() + staying, shown.end());
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child) {
        holder().removeChild(*child);
    }
}

void ListContainer::placeChildren(const std::function<void(DisplayObject&, const LayoutDefinition&)>& place) {
    IScrollContainer* const scroller = scrollContainer();
    LayoutDefinition unset;
    layouts_.reset();
    // A copy, since a child that is drawn or shown may have the list replaced.
    for (const auto& child : DisplayObjects(items_)) {
        LayoutDefinition* const next = layouts_.getNext();
        LayoutDefinition& layout = next != nullptr ? *next : unset;
        layout.normalize();
        place(*child, layout);
        if (child->parent() != &holder()) {
            holder().addChild(child);
        }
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
