/*
 * Places children from left to right, and on further lines if a wrap width is set. For each child,
 * layOut() first sizes and draws it and then places it, because the cursor advances by the drawn
 * width. Without a pending height the first child sets one, which binds the children after it.
 */
#include "toolkit/components/containers/h_container.h"

#include <algorithm>
#include <utility>

namespace oblanto {

HContainer::HContainer(DisplayObjects items, double wrapWidth,
                       std::shared_ptr<RenderSynchronizer> synchronizer)
    : ListContainer(TaggedSize::AlwaysNew, std::move(items), {.top = 0, .bottom = 0}), wrapWidth_(wrapWidth) {
    // The base constructor has already requested a pass, but without a synchronizer that request
    // went nowhere, so it is repeated here.
    setSynchronizer(std::move(synchronizer));
    requestRender();
}

void HContainer::setSynchronizer(std::shared_ptr<RenderSynchronizer> synchronizer) {
    render_ = synchronizer ? synchronizer->render().add(lifetime_, [this] { draw(); }) : Connection();
    ListContainer::setSynchronizer(std::move(synchronizer));
}

void HContainer::layOut() {
    paintSizeRectangle(*this, QSize(pending().width(), pending().height()));
    QPointF cursor;
    placeChildren([&](DisplayObject& child, const LayoutDefinition& layout) {
        sizeChild(child, layout);
        placeChild(child, layout, cursor);
    });
    if (cursor.x() > 0) {
        pending().setWidth(static_cast<int>(cursor.x()));
    }

    QSizeF size(pending().width(), pending().height());
    // The cursor holds the width of the last line only. Three children of 40 by 20 with a wrap
    // width of 100 leave it at 40, while the grid measures 80 by 40.
    if (wrapWidth_ > 0) {
        // The gaps of every line take touches, not only those of the first.
        const QRectF grid = holder().bounds();
        size = size.expandedTo({grid.right(), grid.bottom()});
    }
    paintSizeRectangle(*this, size);
}

void HContainer::sizeChild(DisplayObject& child, const LayoutDefinition& layout) {
    if (pending().hasHeight()) {
        // With a height of 50 and margins of 10 the room is 40: a filling child becomes 40 high,
        // one of 60 that does not fill is cut to 40, and one of 30 stays.
        const double room = std::max(pending().height() - layout.verticalValue(), 0);
        child.setHeight(layout.fillVertical() && wrapWidth_ == 0 ? room : limit(child.height(), 0, room));
    }
    drawIfPossible(child);
    if (!pending().hasHeight()) {
        pending().setHeight(
            static_cast<int>(std::max(child.height() + layout.verticalValue(), bounds().height())));
    }
}

void HContainer::placeChild(DisplayObject& child, const LayoutDefinition& layout, QPointF& cursor) const {
    if (cursor.y() == 0) {
        cursor.setY(layout.topValue());
    }
    if (wrapWidth_ != 0 && cursor.x() + child.width() > wrapWidth_) {
        // The step holds this line's bottom margin and the next line's top margin. With 5 above, 3
        // below and a height of 20, the lines start at 5 and 33.
        cursor = {0, cursor.y() + child.height() + layout.verticalValue()};
    }
    cursor.rx() += layout.leftValue();
    if (wrapWidth_ > 0) {
        child.setPosition(cursor);
    } else {
        child.setPosition({cursor.x(), layout.fillVertical()
                                           ? layout.topValue()
                                           : layout.yOf(child.height(), pending().height())});
    }
    cursor.rx() += child.width() + layout.rightValue();
}

}  // namespace oblanto
