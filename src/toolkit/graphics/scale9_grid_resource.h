#pragma once

#include "toolkit/graphics/graphic_resource.h"

namespace oblanto {

/// A box whose corners keep their size while the rest stretches. It is rasterised once, when it is made. A
/// symbol without a grid stretches as a whole.
class Scale9GridResource : public GraphicResource {
public:
    explicit Scale9GridResource(Symbol symbol);

    void draw(bool force = false) override;
};

}  // namespace oblanto
