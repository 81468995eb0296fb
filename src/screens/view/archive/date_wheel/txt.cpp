/*
 * Draws one value as a text field inside the row's symbol. The constructor sets the format first
 * and the text last, through setText(), so that the centring measures the text as it will look.
 */
#include "screens/view/archive/date_wheel/txt.h"

#include "toolkit/graphics/symbols.h"
#include "toolkit/text/myriad_web_pro.h"

namespace oblanto {
namespace {

// These go with the wheel's picture, so they are not the configuration's.
constexpr double kTextSize = 14;
constexpr QRgb kTextColor = 0x333333;

}  // namespace

Txt::Txt(const QString& text) : SymbolSprite(symbols::Txt) {
    field_->setDefaultTextFormat({.font = MyriadWebPro::font, .size = kTextSize, .color = kTextColor});
    field_->setAutoSize(TextFieldAutoSize::Left);
    field_->setAntiAliasType(AntiAliasType::Advanced);
    field_->setThickness(TextField::kMaxThickness);
    namedChild("txt")->addChild(field_);
    setText(text);
}

void Txt::setText(const QString& text) {
    field_->setText(text);
    // The field's size follows its text, so each new text has to be centred anew.
    field_->setPosition(-field_->bounds().center());
}

}  // namespace oblanto
