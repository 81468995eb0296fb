#pragma once

#include <memory>

#include "toolkit/components/containers/builders.h"
#include "toolkit/graphics/scale9_grid_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

/// The charcoal box of dialogs, forms and panels, around `content`.
[[nodiscard]] inline std::shared_ptr<Container> darkBoxOf(std::shared_ptr<DisplayObject> content,
                                                          const LayoutDefinition& margins) {
    return boxOf(std::move(content), margins,
                 std::make_shared<Scale9GridResource>(symbols::BoxBackgroundGraphic));
}

}  // namespace oblanto
