#pragma once

#include <QRect>
#include <QRectF>

#include "platform/display/stage.h"

class QPainter;

namespace oblanto {

/// Paints display objects, onto the stage's frame and into bitmaps alike, and skips all that lies outside its
/// clip.
class Renderer {
public:
    /// `surface` is all of the device that can ever be seen and `clip` the part to paint now, both in its
    /// pixels.
    Renderer(QPainter& painter, QRect surface, QRect clip, StageQuality quality);

    /// Paints the object and its filters through `matrix`, which stands in for its own transform. With
    /// `from`, which must lie in it, nothing that comes before `from` is painted.
    void paint(const DisplayObject& object, const QTransform& matrix, const DisplayObject* from = nullptr);

private:
    void paintChild(const DisplayObject& child, const QTransform& parentToDevice);
    void paintPlaced(const DisplayObject& object, const QTransform& toDevice,
                     const QTransform& parentToDevice);
    void paintLayer(const DisplayObject& object, const QTransform& toDevice,
                    const QTransform& parentToDevice);
    void paintContent(const DisplayObject& object, const QTransform& toDevice);
    void paintNineCells(const DisplayObject& object, const QRectF& grid, const QTransform& toDevice);
    /// Narrows the painter's clip to `rect`, in whole pixels where it is upright.
    void clipTo(const QRectF& rect, const QTransform& toDevice);

    QPainter& painter_;
    QRect surface_;
    QRect clip_;
    StageQuality quality_;
    /// Until it is reached, only its ancestors are gone into, and their own content is left out.
    const DisplayObject* from_ = nullptr;
};

}  // namespace oblanto
