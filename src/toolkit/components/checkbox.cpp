/*
 * Adds one label to a toggle of two buttons and moves it along with the button shown. Drawing
 * places the label beside the picture and centres it vertically.
 */
#include "toolkit/components/checkbox.h"

#include <algorithm>
#include <utility>

#include "toolkit/components/layout/limit.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

namespace {
constexpr Length kLabelGap = 1_mm;
}

Checkbox::Checkbox(std::shared_ptr<Button> onState, std::shared_ptr<Button> offState,
                   std::shared_ptr<Label> label)
    : ToggleButton(std::move(onState), std::move(offState)), label_(std::move(label)) {
    // Here interval is the checkbox's own 4 mm one, which hides the button's larger one.
    setSize(interval.pixels());
    setOff();
}

void Checkbox::setState(ToggleState state) {
    ToggleButton::setState(state);
    // The base must switch first, or the label would go to the button that is about to be hidden.
    shownButton()->addChild(label_);
}

void Checkbox::draw(bool force) {
    ToggleButton::draw(force);
    // Drawn first, so that height() is current. A height of 20 and a label of 12 give a top of 4;
    // a label taller than the button starts at 0.
    label_->setPosition(
        QPointF(width() + Units::mmToPx(kLabelGap), std::max(0, halved(height() - label_->height()))));
}

std::shared_ptr<Checkbox> checkboxOf(const QString& text) {
    return std::make_shared<Checkbox>(buttonOf(symbols::CheckOnGraphic), buttonOf(symbols::CheckOffGraphic),
                                      oneLine(text, LabelFormat::boxed()));
}

}  // namespace oblanto
