/*
 * Keeps the hits in a column inside a scroll container and shows a message in their place when
 * there are none. After new cells or a redraw it works out anew which of them are in view.
 */
#include "screens/view/search/hit_list.h"

#include "core/app/resources.h"
#include "core/localization/dictionary_keys.h"
#include "toolkit/components/containers/builders.h"

namespace oblanto {
namespace {

constexpr Length kColumnWidth = 81_pct;
constexpr Length kMinColumnWidth = 50_mm;

}  // namespace

// The base is built before column_ exists, so it starts without an item and gets the column in the
// body.
HitList::HitList()
    : ScrollContainer(SCROLL_VERTICAL, nullptr, {.top = 0}),
      column_(columnOf(DisplayObjects(), LayoutDefinition::all(2_mm))),
      noHits_(oneLine(messageFor(DictionaryKeys::searchNoHits), LabelFormat::normalHeading())) {
    column_->setMinWidth(kMinColumnWidth);
    setItem(column_);
    addChild(noHits_)->setVisible(false);
}

void HitList::show(DisplayObjects cells) {
    noHits_->setVisible(cells.empty());
    holder().setPosition({0, 0});
    // This has to come before the next line, which moves the cells away.
    setVirtualChildren(cells);
    column_->setItems(std::move(cells));
    column_->setWidth(kColumnWidth);
    column_->draw();
    layoutItem();
    virtualizeChildren();
}

void HitList::fitStage(int height) {
    setSize(100_pct, height);
    column_->setWidth(kColumnWidth);
}

void HitList::draw(bool force) {
    ScrollContainer::draw(force);
    noHits_->setX(halved(width() - noHits_->width()));
    virtualizeChildren();
}

}  // namespace oblanto
