#pragma once

#include <QString>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/text/styled_text.h"
#include "platform/text/text_format.h"
#include "platform/text/typeset_text.h"

namespace oblanto {

/// With `Left`, a field keeps its top left corner and takes the height of its text; unless it wraps, its
/// width too.
enum class TextFieldAutoSize { None, Left };

/// `Normal` fits glyphs to the pixel grid; `Advanced` keeps their designed widths, so that text scales
/// evenly.
enum class AntiAliasType { Normal, Advanced };

/// Shows a text, plain or in a subset of HTML (see `StyledText`). It cannot be edited or selected.
///
/// The text is typeset when it is first measured or painted after a change, and is painted from its glyphs at
/// whatever scale it has on the screen. A new field is 100 x 100, on one line, and takes touches.
class TextField : public DisplayObject {
public:
    static constexpr double kMaxThickness = 200;

    TextField();

    /// What is shown, without any markup.
    [[nodiscard]] const QString& text() const { return content_.text; }
    void setText(const QString& text);
    void appendText(const QString& text) { setText(this->text() + text); }

    /// The markup as it was set; for a plain text, that text escaped.
    [[nodiscard]] QString htmlText() const;
    void setHtmlText(const QString& html);

    [[nodiscard]] const StyleSheet& styleSheet() const { return styleSheet_; }
    void setStyleSheet(StyleSheet styleSheet);

    /// Applies to the whole text, whenever that was set.
    [[nodiscard]] const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& format) { change(format_, format); }

    [[nodiscard]] TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize autoSize) { change(autoSize_, autoSize); }

    /// When false, the text's line breaks show as blanks.
    [[nodiscard]] bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { change(multiline_, multiline); }

    /// Whether lines break at the field's width.
    [[nodiscard]] bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { change(wordWrap_, wrap); }

    [[nodiscard]] AntiAliasType antiAliasType() const { return antiAliasType_; }
    void setAntiAliasType(AntiAliasType type) { change(antiAliasType_, type); }

    /// How much advanced anti-aliasing thickens the glyphs' edges, from 0 to `kMaxThickness`.
    [[nodiscard]] double thickness() const { return thickness_; }
    void setThickness(double thickness) { change(thickness_, thickness); }

    /// These resize the field and leave its scale alone. A side that follows the text ignores them.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The size of the text alone, before the field's scale.
    [[nodiscard]] double textWidth() const { return typeset().size().width(); }
    [[nodiscard]] double textHeight() const { return typeset().size().height(); }
    [[nodiscard]] int numLines() const { return typeset().numLines(); }

    /// A link was tapped; carries its address, less the "event:" that it may start with. Nothing is opened.
    [[nodiscard]] Signal<const QString&>& link();

protected:
    [[nodiscard]] std::optional<QRectF> ownBounds() const override;
    [[nodiscard]] std::optional<QRectF> ownPaintBounds() const override;
    void paintOwn(QPainter& painter) const override;

private:
    template <class T>
    void change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            resetTypesetting();
        }
    }

    void resetTypesetting();
    [[nodiscard]] const TypesetText& typeset() const;
    void followLinkAt(QPointF stagePosition);

    StyledText content_;
    std::optional<QString> html_;
    StyleSheet styleSheet_;
    TextFormat format_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool multiline_ = false;
    bool wordWrap_ = false;
    AntiAliasType antiAliasType_ = AntiAliasType::Normal;
    double thickness_ = 0;
    mutable std::optional<TypesetText> typeset_;
    Signal<const QString&> link_;
    Connection tap_;
};

}  // namespace oblanto
