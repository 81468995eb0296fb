/*
 * Paints its rectangle only when its pending record has changed, then clears the record, so a
 * repeated draw does nothing, forced or not.
 */
#include "toolkit/components/place_holder.h"

namespace oblanto {

PlaceHolder::PlaceHolder(Length width, Length height) : Component(TaggedSize::AlwaysNew) {
    setTouchEnabled(false);
    setSize(width, height);
}

void PlaceHolder::draw(bool /*force*/) {
    if (pending().invalidated()) {
        paintSizeRectangle(*this, QSize(static_cast<int>(width()), static_cast<int>(height())));
        pending().reset();
    }
}

}  // namespace oblanto
