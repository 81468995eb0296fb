/*
 * Records requested sizes and decides which of them are real changes. A request is turned into
 * pixels, noted per side, and made pending only if it differs from the size shown. At the next
 * draw, takeRequestedSize restores sizes that were merely repeated and starts a new round.
 */
#include "toolkit/components/component.h"

namespace oblanto {

double Component::width() const {
    return pending_->hasWidth() ? pending_->width() : shownSize().width();
}

double Component::height() const {
    return pending_->hasHeight() ? pending_->height() : shownSize().height();
}

void Component::setWidth(Length width) {
    const int pixels = pending_->units().hTransform(width);
    // Noted before the comparison, because a repeated request usually ends there as no change and
    // would otherwise leave no trace.
    horizontal_.request(pixels);
    if (isChange(width, pixels, shownSize().width())) {
        pending_->setWidth(width);
        widthRequested(width);
    }
}

void Component::setHeight(Length height) {
    const int pixels = pending_->units().vTransform(height);
    vertical_.request(pixels);
    if (isChange(height, pixels, shownSize().height())) {
        pending_->setHeight(height);
        heightRequested(height);
    }
}

void Component::setSize(Length width, Length height) {
    setWidth(width);
    setHeight(height);
}

void Component::takeRequestedSize() {
    // If the last draw applied 100 and 100 is requested again, nothing becomes pending; here 100
    // does, so the side keeps it. A newer pending size wins.
    if (horizontal_.repeated && !pending_->hasWidth()) {
        pending_->setWidth(horizontal_.applied);
    }
    if (vertical_.repeated && !pending_->hasHeight()) {
        pending_->setHeight(vertical_.applied);
    }
    // Also resets repeated to false, so a side must be requested again to be kept by the next
    // draw.
    horizontal_ = {.applied = pending_->width()};
    vertical_ = {.applied = pending_->height()};
}

void Component::paintSizeRectangle(Shape& surface, QSizeF size) {
    surface.drawing().clear();
    // Negative sides become 0: -5 by 20 is painted as 0 by 20.
    surface.drawing().fillRect({{0, 0}, size.expandedTo({0, 0})}, Qt::transparent);
}

bool Component::isChange(Length length, int pixels, double shown) const {
    // With AlwaysNew the raw value is compared instead of the pixels it transforms to.
    return !Units::equals(taggedSize_ == TaggedSize::ItsPixels ? pixels : length.raw(), shown);
}

}  // namespace oblanto
