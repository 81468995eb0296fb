/*
 * Fits a box around one item and its margins. setItem() and setLayout() store a change and ask the
 * synchronizer for a pass; the work happens when the base class's draw() calls layOut() and later
 * finishDraw(). Within layOut() the size travels through pending(): normalizePendingSize() settles
 * both sides there, and the steps after it read them, so their order matters. The background is
 * off the display while layOut() measures and returns in finishDraw().
 */
#include "toolkit/components/containers/container.h"

#include <algorithm>

#include "foundation/utils/printed_form.h"

namespace oblanto {

Container::Container(std::shared_ptr<DisplayObject> item, const LayoutDefinition& layout,
                     std::shared_ptr<RenderSynchronizer> synchronizer)
    : Container(TaggedSize::ItsPixels, std::move(item), layout, std::move(synchronizer)) {}

Container::Container(TaggedSize taggedSize, std::shared_ptr<DisplayObject> item,
                     const LayoutDefinition& layout, std::shared_ptr<RenderSynchronizer> synchronizer)
    : ContainerBase(taggedSize), layout_(layout) {
    // The synchronizer comes first so that setItem() can reach it. A null item equals the initial
    // item_ and requests nothing, hence the separate request at the end.
    ContainerBase::setSynchronizer(std::move(synchronizer));
    setItem(std::move(item));
    requestRender();
}

void Container::setItem(std::shared_ptr<DisplayObject> item) {
    if (item != item_) {
        // Tested before the move below, which leaves `item` null. The count is set even when one
        // item replaces another, because a pending count is what makes draw() empty the holder.
        pending().setChildren(item ? 1 : 0);
        item_ = std::move(item);
        requestRender();
    }
}

void Container::setLayout(const LayoutDefinition& layout) {
    if (!layout.equals(layout_)) {
        requestRender();
    }
    layout_ = layout;
}

void Container::layoutItem() {
    if (!item_) {
        return;
    }
    // During a draw both sides are pending, so the item is placed in the size of this pass.
    const bool pendingWidth = pending().hasWidth() || layout_.fillHorizontal();
    const bool pendingHeight = pending().hasHeight() || layout_.fillVertical();
    item_->setPosition(
        {layout_.xOf(item_->width(), pendingWidth ? pending().width() : bounds().width()),
         layout_.yOf(item_->height(), pendingHeight ? pending().height() : bounds().height())});
}

void Container::dispose() {
    ContainerBase::dispose();
    // The exchanged pointer keeps the item alive until this statement ends, while item_ is already
    // null.
    disposeIfPossible(std::exchange(item_, nullptr).get());
}

void Container::layOutOnRender(std::function<void()> layoutMethod) {
    setSynchronizer(std::make_shared<RenderSynchronizer>());
    synchronizer()->render().add(lifetime_, std::move(layoutMethod));
    requestRender();
}

void Container::normalizePendingSize() {
    const QSizeF content = item_ ? QSizeF(item_->width(), item_->height()) : QSizeF(0, 0);
    // An item of 100 by 40 with margins of 20 and 10 in a box of 90 by 60 gives 120 by 60. A
    // requested side bypasses this, but the limits below apply to both.
    const QSizeF fitting =
        (content + QSizeF(layout_.horizontalValue(), layout_.verticalValue())).expandedTo(bounds().size());
    const int width = pending().hasWidth() ? pending().width() : static_cast<int>(fitting.width());
    const int height = pending().hasHeight() ? pending().height() : static_cast<int>(fitting.height());
    pending().setWidth(limited(width, widths_, Qt::Horizontal));
    pending().setHeight(limited(height, heights_, Qt::Vertical));
}

void Container::resizeItem() {
    if (!item_) {
        return;
    }
    // With 200 pending and margins of 20 the item gets 180; with 15 pending it gets 0, not -5.
    if (layout_.fillHorizontal()) {
        item_->setWidth(std::max(pending().width() - layout_.horizontalValue(), 0));
    }
    if (layout_.fillVertical()) {
        item_->setHeight(std::max(pending().height() - layout_.verticalValue(), 0));
    }
    drawIfPossible(*item_);
}

void Container::expandToPendingSize() {
    paintSizeRectangle(holder(), QSize(pending().width(), pending().height()));
}

void Container::layOut() {
    // The background has the size of the last draw, and must not count in this one.
    removeChild(std::exchange(shownBackground_, nullptr));
    layout_.normalize();
    normalizePendingSize();
    resizeItem();
    expandToPendingSize();
    layoutItem();
    if (item_ && item_->parent() != &holder()) {
        holder().addChild(item_);
    }
}

void Container::finishDraw() {
    if (background_) {
        const QSizeF size = bounds().size();
        background_->setWidth(size.width());
        background_->setHeight(size.height());
        drawIfPossible(*background_);
        shownBackground_ = background_;
        addChildAt(background_, 0);
    }
}

QString Container::describeWork() const {
    return ContainerBase::describeWork() + ", item=" + printedForm(item_);
}

}  // namespace oblanto
