/*
 * Rasterises a fresh, stretched instance through the shared picture provider and paints the
 * result, but only while a requested size is pending.
 */
#include "toolkit/graphics/bitmap_resource.h"

#include "core/app/i_graphics_provider.h"
#include "core/app/resources.h"

namespace oblanto {

void BitmapResource::draw(bool) {
    if (!sizeChanged()) {
        return;
    }
    const auto instance = createInstance();
    stretch(*instance);
    paint(Resources::graphics().drawAndCacheDisplayObject(*instance), *instance);
    validateSize();
}

}  // namespace oblanto
