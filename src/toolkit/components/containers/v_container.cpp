/*
 * Stacks a list's children downwards in one pass: each gets its width, is drawn so that its height
 * is up to date, and is then placed below the one before. The running sum replaces any pending
 * height.
 */
#include "toolkit/components/containers/v_container.h"

#include <algorithm>
#include <utility>

namespace oblanto {

VContainer::VContainer(DisplayObjects items, std::shared_ptr<RenderSynchronizer> synchronizer)
    : ListContainer(TaggedSize::ItsPixels, std::move(items), LayoutDefinition::sides(0)) {
    ListContainer::setSynchronizer(std::move(synchronizer));
    requestRender();
}

void VContainer::layOut() {
    pending().setWidth(limited(pending().width(), widths_, Qt::Horizontal));
    double y = 0;
    placeChildren([&](DisplayObject& child, const LayoutDefinition& layout) {
        if (pending().hasWidth()) {
            const double room = std::max(pending().width() - layout.horizontalValue(), 0);
            // With a width of 300 and margins of 10 and 20, a filling child gets 270; another is
            // cut from 400 to 270, or keeps its 200.
            child.setWidth(layout.fillHorizontal() ? room : limit(child.width(), 0, room));
        }
        drawIfPossible(child);
        y += layout.topValue();
        child.setPosition({layout.xOf(child.width(), pending().width()), y});
        y += child.height() + layout.bottomValue();
    });
    pending().setHeight(static_cast<int>(y));
    paintSizeRectangle(*this, QSize(pending().width(), pending().height()));
}

}  // namespace oblanto
