#pragma once

#include <initializer_list>
#include <memory>

#include "toolkit/components/containers/container.h"
#include "toolkit/components/containers/h_container.h"
#include "toolkit/components/containers/v_container.h"

// Short ways to write down a tree of containers:
//
//     auto form = columnOf({{heading, {.left = 1_mm, .top = 5_mm, .right = 0}},
//                           {field, LayoutDefinition::sides(0)},
//                           {rowOf({back, ok}, {.left = 2_mm}), {.right = 0}}});
//     setItem(boxOf(form, LayoutDefinition::all(2_mm), std::make_shared<Scale9GridResource>(symbol)));

namespace oblanto {

/// A child with its own margins.
struct Placed {
    std::shared_ptr<DisplayObject> item;
    LayoutDefinition layout;
};

[[nodiscard]] std::shared_ptr<Container> boxOf(std::shared_ptr<DisplayObject> item,
                                               const LayoutDefinition& layout = {},
                                               std::shared_ptr<DisplayObject> background = nullptr);

/// Every child has the margins `each`, and so has any that is set later.
[[nodiscard]] std::shared_ptr<HContainer> rowOf(DisplayObjects items,
                                                const LayoutDefinition& each = {.top = 0, .bottom = 0});
[[nodiscard]] std::shared_ptr<VContainer> columnOf(DisplayObjects items,
                                                   const LayoutDefinition& each = LayoutDefinition::sides(0));

[[nodiscard]] std::shared_ptr<HContainer> rowOf(std::initializer_list<Placed> children);
[[nodiscard]] std::shared_ptr<VContainer> columnOf(std::initializer_list<Placed> children);

}  // namespace oblanto
