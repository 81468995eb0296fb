#include "screens/view/search/search_form.h"

#include <algorithm>

#include "core/app/resources.h"
#include "screens/view/components/dark_box.h"
#include "toolkit/components/button.h"
#include "toolkit/components/label.h"
#include "toolkit/components/place_holder.h"

namespace oblanto {
namespace {

constexpr Interval kInputWidth{35_mm, 60_mm};
constexpr Length kMargin = 2_mm;
constexpr Length kOkBottom = 3.4_mm;

}  // namespace

SearchForm::SearchForm(DictionaryKey heading, const std::shared_ptr<DisplayObject>& option)
    : input_(std::make_shared<TextInput>(std::make_shared<Scale9GridResource>(symbols::TextInputGraphic))) {
    const auto submit = [this] { submitted_.dispatch(); };
    input_->setWidth(Length(kInputWidth.pixels()));
    input_->enter().add(lifetime_, submit);

    const Placed foot = option ? Placed{option, {.left = 0, .top = 1.5_mm}}
                               : Placed{std::make_shared<PlaceHolder>(kMargin, kMargin), {.left = 0}};
    const auto fields =
        columnOf({{oneLine(messageFor(heading), LabelFormat::boxed()), {.left = 0, .bottom = 0.5_mm}},
                  {input_, {.left = 0}},
                  foot});
    // Either way the button stands level with the input.
    const LayoutDefinition okMargins =
        LayoutDefinition::sides(kMargin).setBottom(option ? LayoutDefinition::DEFAULT : kOkBottom);
    setItem(darkBoxOf(rowOf({{fields, LayoutDefinition::all(kMargin)},
                             {buttonOf(symbols::ButtonOkGraphic, lifetime_, submit), okMargins}}),
                      {}));
}

void SearchForm::fitStage(int height) {
    setSize(100_pct, height);
    item()->setScale(1);
    drawIfPossible(*item());
    item()->setScale(std::min(1.0, width() / item()->width()));
    layout().setTop(std::max(halved(height - item()->height()), clearance_));
}

}  // namespace oblanto
