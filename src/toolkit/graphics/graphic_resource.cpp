/*
 * Stores requested sizes as whole pixels and gives subclasses the steps of a redraw: create,
 * stretch, paint, then validate.
 */
#include "toolkit/graphics/graphic_resource.h"

#include "foundation/utils/number_utils.h"

namespace oblanto {

void GraphicResource::setWidth(double width) {
    widthProperty_.setValue(NumberUtils::toInt32(width));
}

void GraphicResource::setHeight(double height) {
    heightProperty_.setValue(NumberUtils::toInt32(height));
}

std::shared_ptr<SymbolSprite> GraphicResource::createInstance() const {
    return std::make_shared<SymbolSprite>(symbol_);
}

// Belongs at the end of a redraw: afterwards `sizeChanged` is false until a property is
// invalidated again.
void GraphicResource::validateSize() {
    widthProperty_.validate();
    heightProperty_.validate();
}

void GraphicResource::stretch(DisplayObject& instance) const {
    instance.setWidth(width());
    instance.setHeight(height());
}

void GraphicResource::paint(const QImage& bitmap, const DisplayObject& instance) {
    // Without this, a smaller bitmap would leave the larger one showing around it.
    drawing().clear();
    drawing().fillBitmap({0, 0, instance.width(), instance.height()}, bitmap);
}

}  // namespace oblanto
