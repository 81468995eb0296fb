#pragma once

#include <QString>

class QInputMethodEvent;
class QKeyEvent;

namespace oblanto {

/// One line of text with a caret and a selection, and what keys, the clipboard and input methods do to them.
/// It knows nothing of how the line is shown. Positions count UTF-16 units, and keys never split a character.
class LineEditor {
public:
    [[nodiscard]] const QString& text() const { return text_; }
    /// Puts the caret at the end.
    void setText(const QString& text);

    /// A secret never reaches the clipboard, and its words are not given away by the caret's steps.
    [[nodiscard]] bool secret() const { return secret_; }
    void setSecret(bool secret) { secret_ = secret; }

    /// The selection reaches from the anchor to the caret.
    [[nodiscard]] int caret() const { return caret_; }
    [[nodiscard]] int anchor() const { return anchor_; }
    [[nodiscard]] QString selectedText() const;
    void select(int anchor, int caret);
    void selectWordAt(int position);

    /// What an input method is still composing at the caret; not yet part of the text.
    [[nodiscard]] const QString& preedit() const { return preedit_; }
    void dropPreedit() { preedit_.clear(); }

    void press(const QKeyEvent& key);
    void compose(const QInputMethodEvent& event);

private:
    enum class Step { Back, Forward, WordBack, WordForward, Start, End };

    bool moveCaret(const QKeyEvent& key);
    bool erase(const QKeyEvent& key);
    bool useClipboard(const QKeyEvent& key);
    void replaceSelection(const QString& text);
    [[nodiscard]] int positionAfter(Step step) const;
    [[nodiscard]] int length() const { return static_cast<int>(text_.size()); }

    QString text_;
    QString preedit_;
    int caret_ = 0;
    int anchor_ = 0;
    bool secret_ = false;
};

}  // namespace oblanto
