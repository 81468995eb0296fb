/*
 * Builds a panel from a single row, a hint beside an OK button, over a box background. OK runs the
 * given callback; the panel itself neither knows what is marked nor closes itself.
 */
#include "screens/view/archive/delete_view.h"

#include "core/app/resources.h"
#include "toolkit/components/button.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/components/label.h"
#include "toolkit/graphics/scale9_grid_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

DeleteView::DeleteView(std::function<void()> onDelete) {
    const auto hint = oneLine(messageFor(DictionaryKeys::inventoryDeleteSelected), LabelFormat::boxed());
    const auto ok = buttonOf(symbols::ButtonOkGraphic, lifetime_, std::move(onDelete));
    const auto row = rowOf({hint, ok}, LayoutDefinition::sides(2_mm));
    // The button decides how high the row is.
    row->setHeight(ok->height());
    row->draw();
    setItem(row);
    setLayout({.left = 0, .top = 1_mm, .right = 0, .bottom = 1_mm});
    setBackground(std::make_shared<Scale9GridResource>(symbols::BoxBackgroundGraphic));
}

}  // namespace oblanto
