/*
 * Hands each question about bounds, outline and painting to the drawing, so that what is measured
 * and what is painted come from one source.
 */
#include "platform/display/shape.h"

#include <QPainterPath>

namespace oblanto {

std::optional<QRectF> Shape::ownBounds() const {
    return drawing_.bounds();
}

std::optional<QRectF> Shape::ownPaintBounds() const {
    return drawing_.paintBounds();
}

QPainterPath Shape::ownOutline() const {
    return drawing_.outline();
}

void Shape::paintOwn(QPainter& painter) const {
    drawing_.paint(painter);
}

}  // namespace oblanto
