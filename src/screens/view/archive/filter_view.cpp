/*
 * Builds a form of two sets of date wheels, a checkbox and an OK button. Nothing is reported while
 * the wheels turn: OK reads all the inputs at that moment and hands them to the callback.
 */
#include "screens/view/archive/filter_view.h"

#include <algorithm>

#include "core/app/resources.h"
#include "platform/runtime/clock.h"
#include "screens/view/archive/date_wheel/date_scroller.h"
#include "toolkit/components/checkbox.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/graphics/scale9_grid_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

constexpr Length kMargin = 2_mm;

std::shared_ptr<DisplayObject> labelled(DictionaryKey label, const std::shared_ptr<DateScroller>& wheels) {
    // Makes the wheels as high as a button: a height of 100 and an interval of 50 give a scale of
    // 0.5. The wheels convert touches to their own pixels, so they still follow the finger.
    wheels->setScale(Button::interval.pixels() / wheels->height());
    return columnOf({oneLine(messageFor(label), LabelFormat::boxed()), wheels}, {.left = 0});
}

}  // namespace

FilterView::FilterView(Callback onFilter, std::optional<QDate> earliest, std::optional<QDate> oldest) {
    const QDate today = runClock().now().toLocalTime().date();
    const QDate first = earliest.value_or(today);
    // With a start in 2012, an oldest issue from 2009 and today in 2013, both ends offer the years
    // 2008 to 2014.
    const QDate yearsFrom = std::min(first, oldest.value_or(first)).addYears(-1);
    // Either end of the range can be put in any of the archive's years.
    const auto wheelsAt = [&](QDate date) {
        return std::make_shared<DateScroller>(date, yearsFrom, today.addYears(1));
    };
    const auto start = wheelsAt(first);
    const auto end = wheelsAt(today);
    const auto downloadedOnly = checkboxOf(messageFor(DictionaryKeys::filterDownloadedOnly));
    // The handler shares ownership of the inputs, so they exist for as long as it can run.
    const auto ok = buttonOf(symbols::ButtonOkGraphic, lifetime_, [=, onFilter = std::move(onFilter)] {
        onFilter(start->getDate(), end->getDate(), downloadedOnly->checked());
    });

    const auto dates = rowOf({labelled(DictionaryKeys::inventoryFilterStart, start),
                              labelled(DictionaryKeys::inventoryFilterEnd, end), ok},
                             {.left = kMargin, .right = kMargin, .bottom = 0});
    const auto form = columnOf({{dates, {.left = 0}}, {downloadedOnly, {.left = kMargin, .top = kMargin}}});
    form->draw();
    setItem(form);
    setLayout(LayoutDefinition::all(kMargin));
    setBackground(std::make_shared<Scale9GridResource>(symbols::BoxBackgroundGraphic));
}

}  // namespace oblanto
