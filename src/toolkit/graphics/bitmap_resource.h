#pragma once

#include "toolkit/graphics/graphic_resource.h"

namespace oblanto {

/// A picture stretched to the size asked for. All of one symbol and size share one bitmap.
class BitmapResource : public GraphicResource {
public:
    using GraphicResource::GraphicResource;

    void draw(bool force = false) override;
};

}  // namespace oblanto
