/*
 * Sets up touch-free text fields that wrap, and builds the HTML kind on the plain one by adding
 * styles and markup.
 */
#include "toolkit/components/label.h"

#include "core/app/app_config.h"

namespace oblanto {

namespace {
constexpr double kGlyphThickness = 150;
}

Label::Label(const QString& value, const TextFormat& labelFormat) {
    setDefaultTextFormat(labelFormat);
    setAutoSize(TextFieldAutoSize::Left);
    setAntiAliasType(AntiAliasType::Advanced);
    setThickness(kGlyphThickness);
    setTouchEnabled(false);
    setMultiline(true);
    setWordWrap(true);
    setText(value);
}

// The base gets an empty text, so the markup is not first set as plain text. The match colour is
// read once, while the label is built.
HtmlLabel::HtmlLabel(const QString& value, const TextFormat& labelFormat) : Label({}, labelFormat) {
    setStyleSheet({{"b", {.bold = true}},
                   {"match", {.color = AppConfig::current().textColorSearchMatch}},
                   {"h1", {.bold = true}},
                   {"a", {.underline = true}}});
    setHtmlText(value);
}

}  // namespace oblanto
