/*
 * Applies keys, clipboard actions and input-method events to a line held as text_, anchor_ and
 * caret_. press() offers a key to the clipboard, motion and erasing handlers in turn and types it
 * only if none takes it. Apart from setText(), changes to the text go through replaceSelection(),
 * which keeps it to one line within the length limit and leaves an empty selection. The preedit
 * stays outside text_ until the input method commits it.
 */
#include "platform/text/line_editor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextLayout>
#include <algorithm>

namespace oblanto {
namespace {

/// As in the native input, so that a careless paste cannot stall the app.
constexpr qsizetype kLongestText = 32767;

// Swaps tabs, line breaks and other control characters for spaces, one for one, so the length
// stays the same and callers can cut the text beforehand. Ordinary and no-break spaces are kept.
QString singleLine(QString text) {
    for (QChar& character : text) {
        const bool breaks = character.isSpace() && character.category() != QChar::Separator_Space;
        if (breaks || character.category() == QChar::Other_Control) {
            character = u' ';
        }
    }
    return text;
}

bool typesText(const QKeyEvent& key) {
    // Control with Alt is how some systems report AltGr, which types "@" on a Swedish keyboard.
    const bool command =
        key.modifiers().testFlag(Qt::ControlModifier) && !key.modifiers().testFlag(Qt::AltModifier);
    // Escape and Enter carry a control character as their text and so type nothing.
    return !command && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

}  // namespace

void LineEditor::setText(const QString& text) {
    text_ = singleLine(text.left(kLongestText));
    preedit_.clear();
    select(length(), length());
}

QString LineEditor::selectedText() const {
    return text_.mid(std::min(anchor_, caret_), std::abs(caret_ - anchor_));
}

void LineEditor::select(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
}

void LineEditor::selectWordAt(int position) {
    // One position on and then a word back finds the word that starts at the position, not the one
    // before. In "one two", position 4 goes to 5 and back to 4, and selects 4 to 7. Position 1
    // gives 0 to 4, and the loop below drops the space to end at 3.
    select(position + 1, position + 1);
    const int start = positionAfter(Step::WordBack);
    select(start, start);
    select(start, positionAfter(Step::WordForward));
    while (!secret_ && caret_ > start && text_[caret_ - 1].isSpace()) {
        --caret_;
    }
}

void LineEditor::press(const QKeyEvent& key) {
    if (key.matches(QKeySequence::SelectAll)) {
        // The clipboard is asked before erase(), since Shift+Delete means Cut on some platforms
        // and erase() takes every Delete.
        select(0, length());
    } else if (!useClipboard(key) && !moveCaret(key) && !erase(key) && typesText(key)) {
        replaceSelection(key.text());
    }
}

void LineEditor::compose(const QInputMethodEvent& event) {
    if (event.replacementLength() > 0) {
        // The replacement counts from the caret and may start before it: with the caret at 5,
        // start -3 and length 3 select 2 to 5.
        const int start = caret_ + event.replacementStart();
        select(start, start + event.replacementLength());
    }
    // A commit or a new preedit replaces the selection, as typing does; an event with neither, and
    // no replacement, leaves it alone.
    if (event.replacementLength() > 0 || !event.commitString().isEmpty() ||
        !event.preeditString().isEmpty()) {
        replaceSelection(event.commitString());
    }
    // These positions refer to the text after the commit, so they are applied only now.
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Selection) {
            select(attribute.start, attribute.start + attribute.length);
        }
    }
    // Each event brings the whole preedit, so an empty one ends the composition.
    preedit_ = singleLine(event.preeditString());
}

bool LineEditor::moveCaret(const QKeyEvent& key) {
    struct Motion {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey extend;
        Step step;
    };
    static constexpr Motion kMotions[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Step::Back},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Step::Forward},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Step::WordBack},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Step::WordForward},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Step::Start},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Step::End},
    };
    for (const auto& [move, extend, step] : kMotions) {
        if (key.matches(extend)) {
            caret_ = positionAfter(step);
            return true;
        }
        if (key.matches(move)) {
            int position = positionAfter(step);
            // A plain step by one character only collapses a selection to its edge: with anchor 2
            // and caret 6, Back goes to 2 and Forward to 6. Word and line steps start from the
            // caret.
            if (anchor_ != caret_ && (step == Step::Back || step == Step::Forward)) {
                position = step == Step::Back ? std::min(anchor_, caret_) : std::max(anchor_, caret_);
            }
            select(position, position);
            return true;
        }
    }
    return false;
}

bool LineEditor::erase(const QKeyEvent& key) {
    const bool back = key.key() == Qt::Key_Backspace;
    if (!back && key.key() != Qt::Key_Delete) {
        return false;
    }
    // With nothing selected, the caret steps away from the anchor, and what lies between them is
    // removed. At the end of the text Delete finds no further position and removes nothing.
    if (anchor_ == caret_) {
        const bool word = key.matches(back ? QKeySequence::DeleteStartOfWord : QKeySequence::DeleteEndOfWord);
        caret_ = back ? positionAfter(word ? Step::WordBack : Step::Back)
                      : positionAfter(word ? Step::WordForward : Step::Forward);
    }
    replaceSelection({});
    return true;
}

bool LineEditor::useClipboard(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Paste)) {
        replaceSelection(QGuiApplication::clipboard()->text());
        return true;
    }
    const bool cut = key.matches(QKeySequence::Cut);
    if (!cut && !key.matches(QKeySequence::Copy)) {
        return false;
    }
    // Copy and Cut count as handled even when they do nothing, so the key is not passed on to the
    // other handlers.
    if (!secret_ && anchor_ != caret_) {
        QGuiApplication::clipboard()->setText(selectedText());
        if (cut) {
            replaceSelection({});
        }
    }
    return true;
}

void LineEditor::replaceSelection(const QString& text) {
    const int start = std::min(anchor_, caret_);
    text_.remove(start, std::abs(caret_ - anchor_));
    // The selection is already gone, so its room can be used again: in a full line with 5 units
    // selected, 5 fit. text_ never exceeds the limit, which matters because left() returns the
    // whole string for a negative count.
    const QString inserted = singleLine(text.left(kLongestText - text_.size()));
    text_.insert(start, inserted);
    anchor_ = caret_ = start + static_cast<int>(inserted.size());
}

int LineEditor::positionAfter(Step step) const {
    // The layout's cursor positions keep characters whole: an emoji of two UTF-16 units at 3 is
    // passed in one step to 5.
    const QTextLayout layout(text_);
    switch (step) {
        case Step::Back: return layout.previousCursorPosition(caret_);
        case Step::Forward: return layout.nextCursorPosition(caret_);
        case Step::WordBack:
            return secret_ ? 0 : layout.previousCursorPosition(caret_, QTextLayout::SkipWords);
        case Step::WordForward:
            return secret_ ? length() : layout.nextCursorPosition(caret_, QTextLayout::SkipWords);
        case Step::Start: return 0;
        case Step::End: return length();
    }
    return caret_;
}

}  // namespace oblanto
