/*
 * Keeps two buttons, one of them a child at a time. A press on the shown button runs `switchTo`,
 * which swaps the child first and dispatches `selected` afterwards, so listeners already see the
 * new state. The size is read from the on-button and copied to the other in `draw`.
 */
#include "toolkit/components/toggle_button.h"

#include <utility>

namespace oblanto {

QString nameOf(ToggleState state) {
    return state == ToggleState::on ? "on" : "off";
}

ToggleButton::ToggleButton(std::shared_ptr<Button> onState, std::shared_ptr<Button> offState)
    : onState_(std::move(onState)), offState_(std::move(offState)) {
    // A press on the on-button means off, and the reverse.
    onState_->selected().add(lifetime_, [this] { setOff(); });
    offState_->selected().add(lifetime_, [this] { setOn(); });
    addChild(shownButton());
}

void ToggleButton::setState(ToggleState state) {
    state_ = state;
    removeChildren();
    addChild(shownButton());
}

void ToggleButton::setEnabled(bool enabled) {
    onState_->setEnabled(enabled);
    offState_->setEnabled(enabled);
}

void ToggleButton::draw(bool /*force*/) {
    // Copied before drawing, since `setWidth` and `setHeight` reach only the on-button.
    offState_->setWidth(width());
    offState_->setHeight(height());
    onState_->draw();
    offState_->draw();
}

void ToggleButton::dispose() {
    onState_->dispose();
    offState_->dispose();
    selected_.removeAll();
}

const std::shared_ptr<Button>& ToggleButton::shownButton() const {
    return state_ == ToggleState::on ? onState_ : offState_;
}

void ToggleButton::switchTo(ToggleState state) {
    setState(state);
    selected_.dispatch(state);
}

}  // namespace oblanto
