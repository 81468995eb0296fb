/*
 * Draws a picture at a size that keeps its proportions. `draw` stretches an instance to the
 * request, evens out its two scales by one rule, paints it and stores the resulting size as the
 * new request.
 */
#include "toolkit/graphics/proportional_bitmap_resource.h"

#include <algorithm>

#include "core/app/i_graphics_provider.h"
#include "core/app/resources.h"

namespace oblanto {
namespace {

// After the stretch the scales may differ. A 100 by 50 picture asked for 200 by 200 has scales 2
// and 4: `useMin` gives 200 by 100, `useMax` 400 by 200.
void keepProportions(DisplayObject& instance, AspectRatioOptions rule) {
    switch (rule) {
        case AspectRatioOptions::none: break;
        case AspectRatioOptions::useMin:
            instance.setScale(std::min(instance.scaleX(), instance.scaleY()));
            break;
        case AspectRatioOptions::useMax:
            instance.setScale(std::max(instance.scaleX(), instance.scaleY()));
            break;
        case AspectRatioOptions::useWidth: instance.setScale(instance.scaleX()); break;
        case AspectRatioOptions::useHeight: instance.setScale(instance.scaleY()); break;
    }
}

}  // namespace

void ProportionalBitmapResource::setBox(QSizeF box) {
    setWidth(box.width());
    setHeight(box.height());
    widthProperty_.invalidate();
    heightProperty_.invalidate();
}

void ProportionalBitmapResource::draw(bool) {
    if (!sizeChanged()) {
        return;
    }
    const auto instance = createInstance();
    stretch(*instance);
    keepProportions(*instance, ruleForChange());
    paint(Resources::graphics().drawAndCacheDisplayObject(*instance), *instance);
    // Validated right after, so that this write-back does not count as a new request.
    setWidth(instance->width());
    setHeight(instance->height());
    validateSize();
}

AspectRatioOptions ProportionalBitmapResource::ruleForChange() const {
    // `draw` gets here only when some side has changed, so an unchanged height means that the
    // width did.
    if (!heightProperty_.invalidated()) {
        return AspectRatioOptions::useWidth;
    }
    return widthProperty_.invalidated() ? options_ : AspectRatioOptions::useHeight;
}

}  // namespace oblanto
