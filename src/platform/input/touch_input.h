#pragma once

#include <QPointF>
#include <map>
#include <memory>
#include <vector>

#include "platform/input/events.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// One finger on the screen.
struct Finger {
    int id = 0;
    /// Both in stage coordinates.
    QPointF position;
    QPointF start;
    /// The object on which it came down, wherever it has moved since.
    std::weak_ptr<DisplayObject> origin;
    /// It came down while no other finger was the primary one. The stage's pointer position follows it.
    bool primary = true;
    /// The system took the finger away; it was not lifted.
    bool cancelled = false;
};

/// Turns fingers into the touch events of display objects.
///
/// Each event goes to the topmost touch-enabled object under the finger at that moment and bubbles to the
/// stage, along the ancestors that the object had when the event began. Coming down is roll over, a change of
/// focus, touch begin; lifting is touch end, a tap if the finger came down on the same object, roll out.
class TouchInput {
public:
    [[nodiscard]] static TouchInput& current();

    /// Every finger, before the objects hear of it. No listener of a touch event can hold these back, so
    /// whatever follows a finger until it is gone listens to `released`, which a cancelled finger sends too.
    [[nodiscard]] Signal<const Finger&>& pressed() { return pressed_; }
    [[nodiscard]] Signal<const Finger&>& moved() { return moved_; }
    [[nodiscard]] Signal<const Finger&>& released() { return released_; }

    // For the window and the simulator. Moving or releasing a finger that is not down does nothing.
    void press(int id, QPointF position);
    void move(int id, QPointF position);
    void release(int id, QPointF position);

    /// Takes a finger away. Only the stage gets its touch end, from far outside, so that drags end but
    /// nothing counts as pressed or tapped.
    void cancel(int id);
    void cancelAll();

private:
    struct Contact {
        Finger finger;
        /// The object under the finger and its ancestors, the stage last.
        std::vector<std::weak_ptr<DisplayObject>> hovered;
    };

    /// Puts the finger at `position` and returns the object under it.
    static std::shared_ptr<DisplayObject> place(Finger& finger, QPointF position);
    /// Rolls out of what `target` is not part of, and over what it is; out of everything for null.
    static void roll(Contact& contact, DisplayObject* target);
    [[nodiscard]] std::shared_ptr<Contact> find(int id) const;

    std::map<int, std::shared_ptr<Contact>> contacts_;
    Signal<const Finger&> pressed_;
    Signal<const Finger&> moved_;
    Signal<const Finger&> released_;
};

}  // namespace oblanto
