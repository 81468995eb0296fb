#include "toolkit/graphics/scale9_grid_resource.h"

#include "core/app/i_graphics_provider.h"
#include "core/app/resources.h"

namespace oblanto {

Scale9GridResource::Scale9GridResource(Symbol symbol) : GraphicResource(symbol) {
    const auto instance = createInstance();
    const QImage bitmap = Resources::graphics().drawDisplayObject(*instance);
    // The display list cuts the drawing into the nine cells. Smoothing would smear one cell into the next.
    drawing().fillBitmap(bitmap.rect(), bitmap, false);
    setScale9Grid(instance->scale9Grid());
}

void Scale9GridResource::draw(bool) {
    if (widthProperty_.invalidated()) {
        setImmediateWidth(widthProperty_.value());
    }
    if (heightProperty_.invalidated()) {
        setImmediateHeight(heightProperty_.value());
    }
    validateSize();
}

}  // namespace oblanto
