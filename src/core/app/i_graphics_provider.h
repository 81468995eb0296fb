#pragma once

#include <QImage>
#include <QStringList>

#include "foundation/utils/printed_form.h"

namespace oblanto {

class DisplayObject;

/// Turns display objects into bitmaps with a transparent ground.
class IGraphicsProvider {
public:
    virtual ~IGraphicsProvider() = default;

    /// A new bitmap of `object` as it looks now, drawn with its own transformation.
    [[nodiscard]] virtual QImage drawDisplayObject(DisplayObject& object) = 0;

    /// One shared bitmap for all objects of the same class, size in whole pixels and `keyParts`, drawn from
    /// the first of them. An animation passes its frame number.
    template <class... KeyParts>
    [[nodiscard]] QImage drawAndCacheDisplayObject(DisplayObject& object, const KeyParts&... keyParts) {
        return cachedBitmapOf(object, {printedForm(keyParts)...});
    }

private:
    [[nodiscard]] virtual QImage cachedBitmapOf(DisplayObject& object, const QStringList& keyParts) = 0;
};

}  // namespace oblanto
