/*
 * Runs a one-off Renderer over a fresh premultiplied image, whose whole area serves as surface and
 * clip; an image that couldn't be allocated returns null, unpainted.
 */
#include "platform/display/rasterize.h"

#include <QPainter>

#include "platform/display/renderer.h"

namespace oblanto {

QImage rasterize(const DisplayObject& object, QSize size, const QTransform& matrix) {
    QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
    if (!bitmap.isNull()) {
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        Renderer(painter, bitmap.rect(), bitmap.rect(), Stage::current().quality()).paint(object, matrix);
    }
    return bitmap;
}

}  // namespace oblanto
