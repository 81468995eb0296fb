#pragma once

#include <QString>
#include <concepts>
#include <memory>

#include "platform/text/text_field.h"
#include "toolkit/text/label_format.h"

namespace oblanto {

/// A plain text that wraps at the label's width and is as high as its lines. With word wrap off it is as wide
/// as its text too. It takes no touches.
class Label : public TextField {
public:
    explicit Label(const QString& value, const TextFormat& labelFormat = LabelFormat::normal());
};

/// A label of HTML text, with bold, headings, underlined links, and "match" elements in the colour of search
/// matches.
class HtmlLabel : public Label {
public:
    explicit HtmlLabel(const QString& value, const TextFormat& labelFormat = LabelFormat::normal());
};

/// A label that doesn't wrap: `oneLine(text)`, `oneLine<HtmlLabel>(html, LabelFormat::boxed())`.
template <std::derived_from<Label> Kind = Label>
[[nodiscard]] std::shared_ptr<Kind> oneLine(const QString& value,
                                            const TextFormat& labelFormat = LabelFormat::normal()) {
    auto label = std::make_shared<Kind>(value, labelFormat);
    label->setWordWrap(false);
    return label;
}

}  // namespace oblanto
