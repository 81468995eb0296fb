/*
 * Lays a QML TextInput over a painted text field and carries text, selection and settings between
 * them. The field's line() stays the text of record: contentSet() pushes it into the item, and
 * every textEdited signal brings the item's text back through applyEdit(). connectItem() prepares
 * a newly created item, and swapWithItem() hands over the selection whenever the overlay is shown
 * or hidden. Until there is an item, new settings wait in their members.
 */
#include "platform/text/native_text_input.h"

#include <QKeyEvent>
#include <QQuickItem>

#include "platform/input/keyboard.h"

namespace oblanto {
namespace {

// The extra enterKeyType property is there because setProperty() cannot reach an attached property
// such as EnterKey.type; the binding passes it on.
constexpr auto kQml = R"(
import QtQuick
TextInput {
    property int enterKeyType
    EnterKey.type: enterKeyType
    clip: true
    selectByMouse: true
    selectedTextColor: color
    renderType: Text.NativeRendering
})";

/// Lets the stage hear the keys of a native item, and keeps Tab for the stage's own order.
class KeyRelay final : public QObject {
public:
    explicit KeyRelay(QObject* item) : QObject(item) { item->installEventFilter(this); }

private:
    // Returning true keeps the event from the item. A Tab press is therefore reported to the
    // keyboard first, and then goes no further; other keys go on to the item and edit its text.
    bool eventFilter(QObject* /*item*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<QKeyEvent&>(*event);
            Keyboard::current().press(key);
            return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        }
        if (event->type() == QEvent::KeyRelease) {
            Keyboard::current().release(static_cast<QKeyEvent&>(*event));
        }
        return false;
    }
};

Qt::EnterKeyType enterKeyTypeOf(ReturnKeyLabel label) {
    switch (label) {
        case ReturnKeyLabel::Next: return Qt::EnterKeyNext;
        case ReturnKeyLabel::Go: return Qt::EnterKeyGo;
        case ReturnKeyLabel::Default: break;
    }
    return Qt::EnterKeyDefault;
}

}  // namespace

NativeTextInput::NativeTextInput(const TextFormat& format) : InputTextField(format), overlay_(*this, kQml) {
    overlay_.created().add(lifetime_, [this] { connectItem(); });
    overlay_.shownChanged().add(lifetime_, [this] { swapWithItem(); });
    focusIn().add(lifetime_, [] { Keyboard::current().requestSoftKeyboard(); });
}

void NativeTextInput::setSoftKeyboardType(SoftKeyboardType type) {
    softKeyboardType_ = type;
    contentSet();
}

void NativeTextInput::setReturnKeyLabel(ReturnKeyLabel label) {
    returnKeyLabel_ = label;
    contentSet();
}

QVariant NativeTextInput::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImEnterKeyType ? static_cast<int>(enterKeyTypeOf(returnKeyLabel_))
                                       : InputTextField::inputMethodQuery(query);
}

// Adds to the base's hints instead of replacing them. The item gets the same result through
// contentSet().
Qt::InputMethodHints NativeTextInput::inputMethodHints() const {
    const Qt::InputMethodHints hints = InputTextField::inputMethodHints();
    switch (softKeyboardType_) {
        case SoftKeyboardType::Email: return hints | Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
        case SoftKeyboardType::Number: return hints | Qt::ImhDigitsOnly;
        case SoftKeyboardType::Default: break;
    }
    return hints;
}

void NativeTextInput::contentSet() {
    if (QQuickItem* item = overlay_.item()) {
        // Qt looks the enum value up by its name here, which spares a private header.
        item->setProperty("echoMode", displayAsPassword() ? "Password" : "Normal");
        item->setProperty("inputMethodHints", inputMethodHints().toInt());
        item->setProperty("enterKeyType", static_cast<int>(enterKeyTypeOf(returnKeyLabel_)));
        // TextInput emits textEdited for the user's edits only, so setting the text here does not
        // come back through applyEdit().
        item->setProperty("text", text());
    }
}

void NativeTextInput::connectItem() {
    QQuickItem* item = overlay_.item();
    // Qt's default hinting changes with the pixel ratio; the stage's text keeps one at every ratio.
    QFont shown = font();
    shown.setHintingPreference(QFont::PreferVerticalHinting);
    item->setProperty("font", shown);
    item->setProperty("color", color());
    item->setProperty("selectionColor", kSelectionColor);
    item->setProperty("passwordCharacter", QString(kMaskCharacter));
    // The item is the relay's parent and deletes it.
    new KeyRelay(item);
    overlay_.onItemSignal(SIGNAL(textEdited()), [this, item] {
        applyEdit([&] { line().setText(item->property("text").toString()); });
    });
}

void NativeTextInput::swapWithItem() {
    QQuickItem* item = overlay_.item();
    if (overlay_.shown()) {
        // The text must go in before the selection, because TextInput ignores positions beyond its
        // text: with "hello" and the anchor at 5, a select on a still empty item would change
        // nothing.
        contentSet();
        QMetaObject::invokeMethod(item, "select", Q_ARG(int, line().anchor()), Q_ARG(int, line().caret()));
    } else if (item) {
        // Only the selection is fetched, as each edit has already brought its text along.
        line().select(item->property("selectionStart").toInt(), item->property("selectionEnd").toInt());
    }
    setRelieved(overlay_.shown());
}

}  // namespace oblanto
