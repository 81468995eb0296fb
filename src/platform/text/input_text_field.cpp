/*
 * Shows one line of text and lets keys, input methods and touches work on it through line_.
 * Whatever changes line_ must be followed by refresh(), which recomputes the scroll offset and the
 * caret's blinking and reports changed content. No layout is kept: painting, hit testing and
 * refresh() each build one from the current text, preedit and masking, so they agree on where
 * characters stand. User edits pass through applyEdit(), which may dispatch change_, whereas
 * setText() and setDisplayAsPassword() call contentSet() instead.
 */
#include "platform/text/input_text_field.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "platform/display/stage.h"
#include "platform/input/keyboard.h"
#include "platform/text/fonts.h"

namespace oblanto {
namespace {

constexpr Duration kBlinkPeriod = 500ms;
// A 32-pixel font gets a caret 2 wide; caretRect() never goes below 1.
constexpr int kFontPixelsPerCaretPixel = 16;

}  // namespace

InputTextField::InputTextField(const TextFormat& format)
    : font_(fontOf(format)), color_(format.color.value_or(TextFormat::kDefaultColor)) {
    setTouchEnabled(true);
    setTabEnabled(true);
    touchBegin().add(lifetime_, [this](const TouchEvent& event) { beginSelecting(event); });
    doubleTap_.recognized().add(lifetime_, [this] {
        line_.selectWordAt(positionAt(doubleTap_.location()));
        refresh();
    });
    focusIn().add(lifetime_, [this] { refresh(); });
    // A composition still open when focus goes is discarded, not committed, as text() has never
    // contained it.
    focusOut().add(lifetime_, [this] {
        line_.dropPreedit();
        refresh();
    });
}

void InputTextField::setText(const QString& text) {
    line_.setText(text);
    refresh();
    contentSet();
}

void InputTextField::setDisplayAsPassword(bool masked) {
    line_.setSecret(masked);
    refresh();
    contentSet();
}

int InputTextField::textHeight() const {
    return QFontMetrics(font_).height();
}

void InputTextField::setWidth(double width) {
    // The exchange stores the new width and yields the old one, so an unchanged width costs no
    // layout.
    if (std::exchange(size_.rwidth(), width) != width) {
        refresh();
    }
}

void InputTextField::setHeight(double height) {
    if (std::exchange(size_.rheight(), height) != height) {
        refresh();
    }
}

void InputTextField::edit(const QKeyEvent& key) {
    if (!relieved_) {
        applyEdit([&] { line_.press(key); });
    }
}

void InputTextField::compose(const QInputMethodEvent& event) {
    applyEdit([&] { line_.compose(event); });
}

QVariant InputTextField::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImHints: return inputMethodHints().toInt();
        case Qt::ImFont: return font_;
        case Qt::ImCursorRectangle: return globalTransform().mapRect(caretRect(*layOut()));
        case Qt::ImCursorPosition: return line_.caret();
        case Qt::ImAnchorPosition: return line_.anchor();
        // The mask has the text's length, so the caret and anchor reported above still index into
        // it.
        case Qt::ImSurroundingText: return line_.secret() ? QString(text().size(), kMaskCharacter) : text();
        case Qt::ImCurrentSelection: return line_.secret() ? QString() : line_.selectedText();
        default: return {};
    }
}

Qt::InputMethodHints InputTextField::inputMethodHints() const {
    return line_.secret()
               ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase
               : Qt::InputMethodHints();
}

void InputTextField::setRelieved(bool relieved) {
    relieved_ = relieved;
    // With relieved_ set, editing() is false, so this also puts the caret out and stops its timer.
    refresh();
}

void InputTextField::applyEdit(const std::function<void()>& action) {
    const QString before = text();
    action();
    refresh();
    // Moving the caret, or replacing text with the same text, dispatches nothing. The refresh
    // comes first, so listeners find the field up to date.
    if (text() != before) {
        change_.dispatch();
    }
}

void InputTextField::paintOwn(QPainter& painter) const {
    if (relieved_) {
        return;
    }
    const auto layout = layOut();
    const QTextLine line = layout->lineAt(0);
    const auto xOf = [&](int position) { return line.cursorToX(position) - scroll_; };

    painter.setClipRect(QRectF({}, size_), Qt::IntersectClip);
    if (editing()) {
        // The width is negative when the caret lies left of the anchor, hence normalized();
        // without a selection it is zero and nothing is filled.
        const QRectF selection(QPointF(xOf(line_.anchor()), 0), QPointF(xOf(line_.caret()), line.height()));
        painter.fillRect(selection.normalized(), kSelectionColor);
    }
    painter.setPen(color_);
    layout->draw(&painter, {-scroll_, 0});
    if (caretLit_) {
        painter.fillRect(caretRect(*layout).toRect(), color_);
    }
}

void InputTextField::beginSelecting(const TouchEvent& event) {
    // The anchor is kept as a text position, not a point, so it stays put when the drag scrolls
    // the line.
    const int anchor = positionAt(event.stagePosition);
    line_.select(anchor, anchor);
    refresh();
    Keyboard::current().requestSoftKeyboard();

    // Fingers are told apart by where they came down too, since an id is used again.
    const auto extend = [this, anchor, id = event.touchId,
                         start = event.stagePosition](const Finger& finger) {
        if (finger.id == id && finger.start == start) {
            line_.select(anchor, positionAt(finger.position));
            refresh();
        }
    };
    dragging_ = TouchInput::current().moved().add(lifetime_, extend);
}

void InputTextField::refresh() {
    const auto layout = layOut();
    // caretRect() subtracts scroll_; adding it back gives the caret's place in the unscrolled
    // line.
    const QRectF caret = caretRect(*layout).translated(scroll_, 0);
    const double overflow = layout->lineAt(0).naturalTextWidth() + caret.width() - size_.width();
    // Scrolls no further than the caret needs. With width 100, text 150 wide and a caret 2 wide at
    // its end, scroll_ goes from 0 to 52; when the caret then moves to x = 10, it drops to 10. The
    // clamp below returns it to 0 once the text fits.
    scroll_ = std::min(std::max(scroll_, caret.right() - size_.width()), caret.left());
    scroll_ = std::clamp(scroll_, 0.0, std::max(overflow, 0.0));

    caretLit_ = editing() && line_.anchor() == line_.caret();
    // Starting the timer anew keeps the caret lit for a full period after each refresh, so it
    // stays visible during typing.
    blink_.disconnect();
    if (caretLit_) {
        // The tick must not call refresh(), which would light the caret again each time.
        blink_ = every(kBlinkPeriod, lifetime_, [this] {
            caretLit_ = !caretLit_;
            contentChanged();
        });
    }
    contentChanged();
}

bool InputTextField::editing() const {
    return !relieved_ && stage() && stage()->focus().get() == this;
}

std::unique_ptr<QTextLayout> InputTextField::layOut() const {
    // The preedit is shown as if inserted at the caret, so positions behind the caret shift by its
    // length in the layout. Masking comes after the insertion and covers it too.
    QString shown = QString(text()).insert(line_.caret(), line_.preedit());
    if (line_.secret()) {
        shown.fill(kMaskCharacter);
    }
    auto layout = std::make_unique<QTextLayout>(shown, font_);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    layout->setFormats({{line_.caret(), static_cast<int>(line_.preedit().size()), underlined}});
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine().setLineWidth(size_.width());
    layout->endLayout();
    return layout;
}

QRectF InputTextField::caretRect(const QTextLayout& layout) const {
    const QTextLine line = layout.lineAt(0);
    // The caret stands behind the preedit: at position 3 with two units being composed, it is
    // drawn at 5.
    const double x = line.cursorToX(line_.caret() + static_cast<int>(line_.preedit().size()));
    return {x - scroll_, 0, std::max(1.0, 1.0 * font_.pixelSize() / kFontPixelsPerCaretPixel), line.height()};
}

int InputTextField::positionAt(QPointF stagePoint) const {
    return layOut()->lineAt(0).xToCursor(globalToLocal(stagePoint).x() + scroll_);
}

}  // namespace oblanto
