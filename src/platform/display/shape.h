#pragma once

#include "platform/display/display_object.h"
#include "platform/display/drawing.h"

namespace oblanto {

/// A display object that shows what is drawn on its surface.
class Shape : public DisplayObject {
public:
    [[nodiscard]] Drawing& drawing() { return drawing_; }

protected:
    [[nodiscard]] std::optional<QRectF> ownBounds() const override;
    [[nodiscard]] std::optional<QRectF> ownPaintBounds() const override;
    [[nodiscard]] QPainterPath ownOutline() const override;
    void paintOwn(QPainter& painter) const override;

private:
    Drawing drawing_{*this};
};

}  // namespace oblanto
