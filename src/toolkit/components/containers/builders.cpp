/*
 * Builds containers from a list of items with one shared layout, or from items that each bring
 * their own. Both row and column builders go through the listOf templates, which differ only in
 * how the layouts are filled in. The container type is chosen by the caller.
 */
#include "toolkit/components/containers/builders.h"

#include <utility>

namespace oblanto {

namespace {

template <class List>
std::shared_ptr<List> listOf(DisplayObjects items, const LayoutDefinition& each) {
    auto list = std::make_shared<List>(std::move(items));
    // As the default, the layout belongs to no particular item and so also covers those added
    // later.
    list->layouts().setDefaultLayout(each);
    return list;
}

template <class List>
std::shared_ptr<List> listOf(std::initializer_list<Placed> children) {
    auto list = std::make_shared<List>();
    DisplayObjects items;
    // Items and layouts are appended in step, as they are matched by position: {a, x}, {b, y}
    // gives items a, b and layouts x, y.
    for (const Placed& child : children) {
        items.push_back(child.item);
        list->layouts().addValue(child.layout);
    }
    // Set only after the loop, so the layouts are complete when the container receives its items.
    list->setItems(std::move(items));
    return list;
}

}  // namespace

std::shared_ptr<Container> boxOf(std::shared_ptr<DisplayObject> item, const LayoutDefinition& layout,
                                 std::shared_ptr<DisplayObject> background) {
    auto box = std::make_shared<Container>(std::move(item), layout);
    // The background may be null, which is the default, and is passed on as it is.
    box->setBackground(std::move(background));
    return box;
}

std::shared_ptr<HContainer> rowOf(DisplayObjects items, const LayoutDefinition& each) {
    return listOf<HContainer>(std::move(items), each);
}

std::shared_ptr<VContainer> columnOf(DisplayObjects items, const LayoutDefinition& each) {
    return listOf<VContainer>(std::move(items), each);
}

std::shared_ptr<HContainer> rowOf(std::initializer_list<Placed> children) {
    return listOf<HContainer>(children);
}

std::shared_ptr<VContainer> columnOf(std::initializer_list<Placed> children) {
    return listOf<VContainer>(children);
}

}  // namespace oblanto
