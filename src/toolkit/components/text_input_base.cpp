/*
 * Joins a stretchable frame and a text field into one input. The frame holds the size, so size
 * requests go to it, and `draw` then derives the field's place from the frame and the insets. The
 * field's change signal and `setText` both lead to `input`, while a subclass picks the key signal
 * that leads to `enter`.
 */
#include "toolkit/components/text_input_base.h"

#include <algorithm>
#include <utility>

#include "platform/display/stage.h"

namespace oblanto {
namespace {

constexpr Length kDefaultWidth = 50_mm;

}  // namespace

TextInputBase::TextInputBase(std::shared_ptr<Scale9GridResource> resource,
                             std::shared_ptr<InputTextField> field, const LayoutDefinition& insets)
    : layout_(insets), resource_(addChild(std::move(resource))), field_(addChild(std::move(field))) {
    resource_->setWidth(kDefaultWidth);
    resource_->setHeight(Length(interval.pixels()));
    setTouchEnabled(false);

    field_->change().add(lifetime_, [this] { input_.dispatch(text()); });
    touchBegin().add(lifetime_, [this](const TouchEvent& event) { focusFieldFor(event); });
    focusIn().add(lifetime_, [this](const FocusEvent& event) { focusFieldFor(event); });
}

void TextInputBase::setText(const QString& text) {
    field_->setText(text);
    // Reads the text back, so listeners get what the field now holds rather than the argument.
    input_.dispatch(this->text());
}

void TextInputBase::draw(bool /*force*/) {
    // A small request must not leave the field a negative width: insets of 2 mm and 1 mm keep the
    // frame about 3 mm wide.
    setWidth(std::max<double>(width(), layout_.horizontalValue()));
    setHeight(std::max<double>(height(), layout_.verticalValue()));
    resource_->draw();
    field_->setX(layout_.leftValue());
    field_->setWidth(width() - layout_.horizontalValue());
    placeFieldVertically();
}

void TextInputBase::dispose() {
    lifetime_.end();
    input_.removeAll();
    enter_.removeAll();
    resource_->dispose();
}

void TextInputBase::enterOn(Signal<KeyEvent&>& keys) {
    keys.add(lifetime_, [this](const KeyEvent& event) {
        if (event.key == Qt::Key_Return) {
            enter_.dispatch();
        }
    });
}

void TextInputBase::focusFieldFor(const InputEvent& event) {
    // An event that comes from the field itself must not be answered by focusing it again.
    if (event.target != field_) {
        Stage::current().setFocus(field_);
    }
}

}  // namespace oblanto
