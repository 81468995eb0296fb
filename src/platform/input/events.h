#pragma once

#include <QPointF>
#include <QString>
#include <memory>

#include "platform/signals/signal.h"

namespace oblanto {

class DisplayObject;

/// What every input event has. It starts at its target and, unless its signal says otherwise, bubbles to the
/// stage.
struct InputEvent {
    std::shared_ptr<DisplayObject> target;
    bool propagationStopped = false;

    /// Keeps the event from the objects further up. The current object's other listeners still get it.
    void stopPropagation() { propagationStopped = true; }
};

struct TouchEvent : InputEvent {
    /// The same from a finger's begin to its end.
    int touchId = 0;
    QPointF stagePosition;
    /// Whether this finger came down while no other was.
    bool primary = true;
};

struct FocusEvent : InputEvent {
    /// The object that lost the focus to the target, or takes it over; may be null.
    std::shared_ptr<DisplayObject> related;
};

struct KeyEvent : InputEvent {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    /// What the key types, if anything.
    QString text;
};

/// The input events of one display object.
struct InputSignals {
    Signal<TouchEvent&> touchBegin;
    Signal<TouchEvent&> touchMove;
    Signal<TouchEvent&> touchEnd;
    Signal<TouchEvent&> touchTap;
    Signal<TouchEvent&> touchRollOver;
    Signal<TouchEvent&> touchRollOut;
    Signal<FocusEvent&> focusIn;
    Signal<FocusEvent&> focusOut;
    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;
};

/// Names one kind of input event: `&InputSignals::touchBegin`.
template <class Event>
using InputSignal = Signal<Event&> InputSignals::*;

}  // namespace oblanto
