#pragma once

#include <memory>

#include "platform/signals/signal.h"

class QInputMethodEvent;
class QKeyEvent;

namespace oblanto {

class TextEditor;

/// Turns keys into the key events of display objects.
///
/// A key goes to the object with the stage's focus, or to the stage, and bubbles. The Tab key moves the focus
/// among the tab-enabled objects. An object that is out of the user's reach loses the focus, so nothing
/// beneath a dialog takes keys.
class Keyboard {
public:
    Keyboard();

    [[nodiscard]] static Keyboard& current();

    /// The object with the focus, if it edits text.
    [[nodiscard]] std::shared_ptr<TextEditor> editor() const;

    /// Asks for the soft keyboard, which stays for as long as an editor has the focus.
    void requestSoftKeyboard() { softKeyboardRequested_.dispatch(); }
    [[nodiscard]] Signal<>& softKeyboardRequested() { return softKeyboardRequested_; }

    // For the window and the simulator.
    void press(const QKeyEvent& key);
    void release(const QKeyEvent& key);
    void compose(const QInputMethodEvent& event);

private:
    Signal<> softKeyboardRequested_;
    Lifetime lifetime_;
};

}  // namespace oblanto
