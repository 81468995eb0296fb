#pragma once

#include <QFont>

#include "platform/display/display_object.h"
#include "platform/input/gestures/tap_gesture.h"
#include "platform/input/text_editor.h"
#include "platform/text/line_editor.h"
#include "platform/text/text_format.h"

class QTextLayout;

namespace oblanto {

/// The input kind of text field: one line, at the top of the field, that scrolls to keep the caret in view.
/// A touch places the caret, a drag selects, and a double tap selects a word.
class InputTextField : public DisplayObject, public TextEditor {
public:
    explicit InputTextField(const TextFormat& format);

    [[nodiscard]] const QString& text() const { return line_.text(); }
    void setText(const QString& text);

    [[nodiscard]] bool displayAsPassword() const { return line_.secret(); }
    void setDisplayAsPassword(bool masked);

    /// The user has changed the text.
    [[nodiscard]] Signal<>& change() { return change_; }

    [[nodiscard]] int textHeight() const;

    /// These size the field, and leave the text's scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    void edit(const QKeyEvent& key) override;
    void compose(const QInputMethodEvent& event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    static constexpr QChar kMaskCharacter = u'•';
    static constexpr QColor kSelectionColor{0xfc, 0xaf, 0x21, 0x80};

    [[nodiscard]] const QFont& font() const { return font_; }
    [[nodiscard]] QColor color() const { return color_; }
    [[nodiscard]] LineEditor& line() { return line_; }
    [[nodiscard]] virtual Qt::InputMethodHints inputMethodHints() const;

    /// While true, something else shows and edits the text in the field's place.
    void setRelieved(bool relieved);

    /// The text or the masking was set by the app.
    virtual void contentSet() {}

    /// Lets `action` work on `line`, and dispatches `change` if that changed the text.
    void applyEdit(const std::function<void()>& action);

private:
    [[nodiscard]] std::optional<QRectF> ownBounds() const override { return QRectF({}, size_); }
    void paintOwn(QPainter& painter) const override;

    void beginSelecting(const TouchEvent& event);
    void refresh();
    [[nodiscard]] bool editing() const;
    [[nodiscard]] std::unique_ptr<QTextLayout> layOut() const;
    [[nodiscard]] QRectF caretRect(const QTextLayout& layout) const;
    [[nodiscard]] int positionAt(QPointF stagePoint) const;

    QFont font_;
    QColor color_;
    QSizeF size_;
    LineEditor line_;
    double scroll_ = 0;
    bool caretLit_ = false;
    bool relieved_ = false;
    TapGesture doubleTap_{*this, 2};
    ScopedConnection blink_;
    ScopedConnection dragging_;
    Signal<> change_;
};

}  // namespace oblanto
