/*
 * Sets up a field that the stage paints, with fixed insets, wires its key-down signal to `enter`,
 * and asks for the soft keyboard whenever the field gains the focus.
 */
#include "toolkit/components/text_input.h"

#include <utility>

#include "platform/input/keyboard.h"
#include "toolkit/components/layout/limit.h"
#include "toolkit/text/text_input_format.h"

namespace oblanto {

TextInput::TextInput(std::shared_ptr<Scale9GridResource> resource)
    : TextInputBase(std::move(resource), createTextField(),
                    {.left = 2_mm, .top = 1_mm, .right = 1_mm, .bottom = 1_mm}) {
    enterOn(field().keyDown());
    field().focusIn().add(lifetime_, [] { Keyboard::current().requestSoftKeyboard(); });
}

std::shared_ptr<InputTextField> TextInput::createTextField() {
    return std::make_shared<InputTextField>(TextInputFormat());
}

// Shrinks the field to its text, then centres it: a frame 40 high around text 20 high gives y =
// 10.
void TextInput::placeFieldVertically() {
    field().setHeight(field().textHeight());
    field().setY(halved(height() - field().textHeight()));
}

}  // namespace oblanto
