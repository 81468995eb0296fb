/*
 * Turns touch and focus events into opacity changes and a selected signal. The handlers live as
 * long as lifetime_, and while the button is disabled they neither fade it nor report a selection.
 */
#include "toolkit/components/button.h"

#include <utility>

#include "toolkit/graphics/bitmap_resource.h"

namespace oblanto {

Button::Button(std::shared_ptr<GraphicResource> resource) : resource_(addChild(std::move(resource))) {
    // The button itself is to receive the touches, not the picture or another child placed on it.
    setTouchChildren(false);
    setEnabled(true);
    setSize(interval.pixels());

    touchRollOver().add(lifetime_, [this] { fadeTo(kAlphas.over); });
    touchRollOut().add(lifetime_, [this] { fadeTo(kAlphas.up); });
    touchBegin().add(lifetime_, [this] { fadeTo(kAlphas.down); });
    focusIn().add(lifetime_, [this] { fadeTo(kAlphas.over); });
    focusOut().add(lifetime_, [this] { fadeTo(kAlphas.up); });
    touchEnd().add(lifetime_, [this] {
        if (enabled_) {
            onTouchEnd();
        }
    });
}

void Button::setSize(Length side) {
    setWidth(side);
    setHeight(side);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Sets the opacity directly, since fadeTo does nothing once enabled_ is false.
    setAlpha(enabled ? kAlphas.up : kAlphas.disabled);
    setTouchEnabled(enabled);
    setTabEnabled(enabled);
}

void Button::dispose() {
    // Comes first, so events during the rest of the disposal have no effect.
    setEnabled(false);
    resource_->dispose();
    selected_.removeAll();
}

void Button::onTouchEnd() {
    // The finger is still over the button, hence 0.8 rather than 1. The dispatch comes last, so a
    // handler that disables the button leaves it at 0.3.
    fadeTo(kAlphas.over);
    selected_.dispatch();
}

void Button::fadeTo(double alpha) {
    if (enabled_) {
        setAlpha(alpha);
    }
}

std::shared_ptr<Button> buttonOf(Symbol symbol) {
    return std::make_shared<Button>(std::make_shared<BitmapResource>(symbol));
}

std::shared_ptr<Button> buttonOf(Symbol symbol, Lifetime& lifetime, std::function<void()> action) {
    auto button = buttonOf(symbol);
    // The action is bound to the caller's lifetime, not the button's, because it usually captures
    // the caller.
    button->selected().add(lifetime, std::move(action));
    return button;
}

}  // namespace oblanto
