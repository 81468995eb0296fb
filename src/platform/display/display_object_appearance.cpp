// How a DisplayObject looks: visibility, clipping, filters and tint.

#include <cmath>

#include "platform/display/bitmap.h"
#include "platform/display/display_extras.h"
#include "platform/display/display_object.h"
#include "platform/display/sprite.h"
#include "platform/runtime/error.h"

namespace oblanto {

bool DisplayObject::shown() const {
    return visible_ && alpha_ > 0 && !extrasOrDefault().masked;
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) {
        appearanceChanged();
    }
}

void DisplayObject::setAlpha(double alpha) {
    // clamp passes NaN through, as its comparisons with NaN are false, so the check below still
    // catches it. Values out of range are cut first: 1.5 on an opaque object becomes 1 and
    // repaints nothing.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (!std::isnan(alpha) && std::exchange(alpha_, alpha) != alpha) {
        appearanceChanged();
    }
}

std::optional<QRectF> DisplayObject::scrollRect() const {
    return extrasOrDefault().scrollRect;
}

void DisplayObject::setScrollRect(std::optional<QRectF> rect) {
    if (rect) {
        // A size of -5 by 20 becomes 0 by 20, before the comparison below.
        rect->setSize(rect->size().expandedTo({0, 0}));
    }
    if (rect != scrollRect()) {
        extras().scrollRect = rect;
        contentChanged();
    }
}

std::shared_ptr<DisplayObject> DisplayObject::mask() const {
    return extrasOrDefault().mask;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // contains also answers true for the object itself. With such a mask, a change here would be
    // reported up to the mask and from the mask back here, without end.
    if (mask && mask->contains(*this)) {
        throw ArgumentError("An object cannot be masked by itself or an ancestor");
    }
    // A mask has room for one masked pointer, so the previous object must let go before the new
    // link is set; done later, its setMask would clear that link.
    if (DisplayObject* previous = mask ? mask->extras().masked : nullptr; previous && previous != this) {
        previous->setMask(nullptr);
    }
    // Setting the same mask again clears the link here, and the block below restores it.
    if (const auto old = std::exchange(extras().mask, mask)) {
        old->extras().masked = nullptr;
        old->appearanceChanged();
    }
    if (mask) {
        mask->extras().masked = this;
        mask->appearanceChanged();
    }
    appearanceChanged();
}

std::optional<QRectF> DisplayObject::scale9Grid() const {
    return extrasOrDefault().scale9Grid;
}

void DisplayObject::setScale9Grid(std::optional<QRectF> grid) {
    if (grid != scale9Grid()) {
        extras().scale9Grid = grid;
        contentChanged();
    }
}

const Filters& DisplayObject::filters() const {
    return extrasOrDefault().filters;
}

void DisplayObject::setFilters(Filters filters) {
    if (filters == this->filters()) {
        return;
    }
    extras().filters = std::move(filters);
    if (extras().filters.empty()) {
        extras().layer.keepSmall();
    }
    appearanceChanged();
}

void DisplayObject::setFilter(const Filter& filter) {
    Filters changed = filters();
    // Only the first filter of the kind is replaced, in its place, so the order stays.
    if (const auto same = std::ranges::find(changed, filter.index(), &Filter::index); same != changed.end()) {
        *same = filter;
    } else {
        changed.push_back(filter);
    }
    setFilters(std::move(changed));
}

ColorTransform DisplayObject::colorTransform() const {
    ColorTransform transform = extrasOrDefault().tint;
    transform.alphaMultiplier = alpha_;
    return transform;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    setAlpha(transform.alphaMultiplier);
    // The alpha went to alpha_, so the tint keeps its multiplier of 1, and fading alone leaves the
    // object's own layer in place.
    const ColorTransform tint{transform.redMultiplier, transform.greenMultiplier, transform.blueMultiplier};
    if (tint != extrasOrDefault().tint) {
        extras().tint = tint;
        contentChanged();
    }
}

bool DisplayObject::cacheAsBitmap() const {
    return extrasOrDefault().cacheAsBitmap;
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    if (cache != cacheAsBitmap()) {
        extras().cacheAsBitmap = cache;
        contentChanged();
    }
}

void DisplayObject::freeCachedBitmaps() {
    // Marks nothing as damaged, so this alone brings no repaint.
    if (extras_) {
        extras_->layer.discard();
    }
    for (const auto& child : children()) {
        child->freeCachedBitmaps();
    }
}

void DisplayObject::adoptLayer(Layer layer) {
    const auto content = children();
    const auto* bitmap = content.size() == 1 ? dynamic_cast<const Bitmap*>(content.front().get()) : nullptr;
    // The layer is taken only if the object has exactly one child, a Bitmap that paints as in the
    // layer, and neither content of its own nor a tint.
    if (!bitmap || !bitmap->paintsAsIn(layer) || ownPaintBounds() ||
        extrasOrDefault().tint != ColorTransform()) {
        return;
    }
    extras().layer = std::move(layer);
    // contentChanged would discard the layer just taken.
    appearanceChanged();
}

void DisplayObject::paintOwn(QPainter&) const {}

}  // namespace oblanto
