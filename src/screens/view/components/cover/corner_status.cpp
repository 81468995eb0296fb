/*
 * Uses the status code as the number of the symbol's frame, so the two must agree.
 */
#include "screens/view/components/cover/corner_status.h"

#include "toolkit/graphics/symbols.h"

namespace oblanto {

CornerStatus::CornerStatus() : SymbolSprite(symbols::CornerStatus) {
    setFilter(DropShadowFilter{.distance = 3, .alpha = 0.4, .blurX = 6, .blurY = 6});
}

void CornerStatus::setStatus(int code) {
    currentStatus_ = code;
    if (code != DOWNLOADING) {
        // Code 0, for example, shows frame 4.
        gotoAndStop(code == DOWNLOADABLE || code == UPDATEABLE ? code : NONE);
    }
}

}  // namespace oblanto
