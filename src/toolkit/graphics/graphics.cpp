/*
 * Turns display objects into bitmaps and keeps the shared ones in a hash. A lookup builds its key
 * from the class, the symbol's name, the whole size and the caller's extra parts, and rasterises
 * only when the key is new. Entries are not removed here, so each new size adds another bitmap.
 */
#include "toolkit/graphics/graphics.h"

#include <QScopeGuard>

#include "platform/display/rasterize.h"
#include "platform/display/stage.h"
#include "platform/display/symbol.h"
#include "platform/runtime/type_name.h"

namespace oblanto {
namespace {

// Cuts off fractions: widths of 10.2 and 10.9 both give 10 and so share a key, and the spare
// column makes the bitmap 11 wide.
QSize wholeSizeOf(const DisplayObject& object) {
    return {static_cast<int>(object.width()), static_cast<int>(object.height())};
}

// Symbols share one class, so it is their name that tells them apart.
QString kindOf(const DisplayObject& object) {
    const QString name = qualifiedClassName(typeid(object));
    const auto* picture = dynamic_cast<const SymbolSprite*>(&object);
    return picture ? name + "::" + QString::fromStdString(std::string(picture->symbol().name)) : name;
}

}  // namespace

QImage Graphics::drawDisplayObject(DisplayObject& object) {
    // Takes the quality before it is raised and puts it back on every way out, also when
    // `rasterize` throws.
    const auto restoreQuality =
        qScopeGuard([this, quality = stage_.quality()] { stage_.setQuality(quality); });
    stage_.setQuality(StageQuality::Best);
    return rasterize(object, wholeSizeOf(object) + QSize(1, 1), object.transform());
}

QImage Graphics::cachedBitmapOf(DisplayObject& object, const QStringList& keyParts) {
    const QSize size = wholeSizeOf(object);
    const QStringList head{kindOf(object), QString::number(size.width()), QString::number(size.height())};
    const QString key = (head + keyParts).join('_');
    if (!drawableCache_.contains(key)) {
        drawableCache_.insert(key, drawDisplayObject(object));
    }
    return drawableCache_.value(key);
}

}  // namespace oblanto
