/*
 * Sends each key event up from the focused object, or to the stage if there is none, and then lets
 * the key take effect. Listeners therefore come first; after them Tab moves the focus, or a text
 * editor gets the key. A focus that is out of reach is dropped before each key or composition is
 * handled, and again when the frame loop paints.
 */
#include "platform/input/keyboard.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/display/stage.h"
#include "platform/input/reach.h"
#include "platform/input/text_editor.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

using Objects = std::vector<std::shared_ptr<DisplayObject>>;

void dropFocusOutOfReach() {
    Stage& stage = Stage::current();
    if (const auto focus = stage.focus(); focus && !isWithinReach(*focus)) {
        stage.setFocus(nullptr);
    }
}

void collectTabStops(const DisplayObject& parent, Objects& stops) {
    for (const auto& child : parent.children()) {
        if (child->tabEnabled() && isWithinReach(*child)) {
            stops.push_back(child);
        }
        // The search goes on below a child that is no stop itself. The tab order is thus depth
        // first, with parents before their children.
        collectTabStops(*child, stops);
    }
}

void moveFocus(bool backwards) {
    Stage& stage = Stage::current();
    Objects stops;
    collectTabStops(stage, stops);
    if (stops.empty()) {
        return;
    }
    if (backwards) {
        std::ranges::reverse(stops);
    }
    auto stop = std::ranges::find(stops, stage.focus());
    // With stops A, B and C, the focus goes from C round to A. Without a focus, or with one that
    // is not among the stops, it goes to the first. Backwards the list is C, B, A, so A leads to
    // C.
    stage.setFocus(stop == stops.end() || ++stop == stops.end() ? stops.front() : *stop);
}

void bubble(InputSignal<KeyEvent> signal, const QKeyEvent& key) {
    // The keypad's Enter is Return to everyone, and holding it down counts as one press.
    const bool isReturn = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (isReturn && key.isAutoRepeat()) {
        return;
    }
    KeyEvent event;
    event.key = isReturn ? Qt::Key_Return : static_cast<Qt::Key>(key.key());
    event.modifiers = key.modifiers();
    event.text = key.text();
    Stage& stage = Stage::current();
    const auto focus = stage.focus();
    (focus ? *focus : stage).bubble(signal, event);
}

}  // namespace

Keyboard::Keyboard() {
    // An object can be hidden or covered without any key being pressed, so the focus is checked at
    // painting too.
    FrameLoop::current().paint().add(lifetime_, dropFocusOutOfReach);
}

Keyboard& Keyboard::current() {
    return runLocal<Keyboard>();
}

std::shared_ptr<TextEditor> Keyboard::editor() const {
    return std::dynamic_pointer_cast<TextEditor>(Stage::current().focus());
}

void Keyboard::press(const QKeyEvent& key) {
    guarded([&] {
        dropFocusOutOfReach();
        // Remembered before the listeners run. If one of them moves the focus to another editor,
        // the key that caused this is not typed there as well.
        const auto target = editor();
        bubble(&InputSignals::keyDown, key);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            // Shift and Tab can arrive as Backtab or as Tab with the Shift modifier; both go
            // backwards.
            moveFocus(key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier));
        } else if (target && target == editor()) {
            target->edit(key);
        }
    });
}

void Keyboard::release(const QKeyEvent& key) {
    guarded([&] {
        dropFocusOutOfReach();
        bubble(&InputSignals::keyUp, key);
    });
}

void Keyboard::compose(const QInputMethodEvent& event) {
    guarded([&] {
        dropFocusOutOfReach();
        // A composition goes straight to the editor, without a key event, and is dropped if no
        // editor has the focus.
        if (const auto target = editor()) {
            target->compose(event);
        }
    });
}

}  // namespace oblanto
