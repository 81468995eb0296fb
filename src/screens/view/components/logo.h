#pragma once

#include <QSizeF>

#include "toolkit/graphics/proportional_bitmap_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

/// The magazine's masthead.
class Logo : public ProportionalBitmapResource {
public:
    Logo() : ProportionalBitmapResource(symbols::InAppLogoGraphic, AspectRatioOptions::useMin) {}

    /// Draws it as large as it can be inside `box`.
    void fitInto(QSizeF box) {
        setBox(box);
        draw();
    }
};

}  // namespace oblanto
