/*
 * Follows each finger from its press to its release or cancellation and tells listeners of each
 * step, beginning with the plain signal for the finger. Contacts are stored by id, and each method
 * holds its own shared pointer to the one it works on, because a listener may cancel that finger
 * in the middle of a step. Release and cancel take the contact out of the map before they announce
 * the end, so a listener that calls back finds the finger gone already.
 */
#include "platform/input/touch_input.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

using Objects = std::vector<std::shared_ptr<DisplayObject>>;

constexpr QPointF kFarOutside(-100'000, -100'000);

TouchEvent eventOf(const Finger& finger) {
    TouchEvent event;
    event.touchId = finger.id;
    event.stagePosition = finger.cancelled ? kFarOutside : finger.position;
    event.primary = finger.primary;
    return event;
}

// Each event is guarded by itself, so that a listener that throws leaves no finger stuck.

void announce(Signal<const Finger&>& signal, const Finger& finger) {
    guarded([&] { signal.dispatch(finger); });
}

void bubble(InputSignal<TouchEvent> signal, DisplayObject& target, const Finger& finger) {
    TouchEvent event = eventOf(finger);
    guarded([&] { target.bubble(signal, event); });
}

void deliverUnlessAmong(const Objects& others, InputSignal<TouchEvent> signal,
                        const std::shared_ptr<DisplayObject>& object, const Finger& finger) {
    if (std::ranges::find(others, object) == others.end()) {
        TouchEvent event = eventOf(finger);
        event.target = object;
        guarded([&] { object->deliver(signal, event); });
    }
}

}  // namespace

TouchInput& TouchInput::current() {
    return runLocal<TouchInput>();
}

void TouchInput::press(int id, QPointF position) {
    // If the id is still down, its old touch gets an end first. Otherwise emplace would keep the
    // old contact and the new one would never be found.
    cancel(id);
    // Worked out before the new contact joins the map, since a Finger starts out as primary and
    // would find itself there. If the first of two fingers lifts, the second does not take over;
    // the next one to press becomes primary.
    const bool primary =
        std::ranges::none_of(contacts_, [](const auto& entry) { return entry.second->finger.primary; });
    const auto contact = std::make_shared<Contact>();
    contacts_.emplace(id, contact);
    Finger& finger = contact->finger = {.id = id, .start = position, .primary = primary};
    const auto target = place(finger, position);
    finger.origin = target;

    announce(pressed_, finger);
    roll(*contact, target.get());
    // A press on something that takes no focus, or that a listener has just removed from the
    // stage, clears the focus.
    if (primary) {
        guarded(
            [&] { Stage::current().setFocus(target->tabEnabled() && target->stage() ? target : nullptr); });
    }
    bubble(&InputSignals::touchBegin, *target, finger);
}

void TouchInput::move(int id, QPointF position) {
    const auto contact = find(id);
    if (!contact || contact->finger.position == position) {
        return;
    }
    const auto target = place(contact->finger, position);
    announce(moved_, contact->finger);
    roll(*contact, target.get());
    bubble(&InputSignals::touchMove, *target, contact->finger);
}

void TouchInput::release(int id, QPointF position) {
    // The last stretch is sent as a move. The contact is looked up only afterwards, because a
    // listener of that move may have cancelled the finger.
    move(id, position);
    const auto contact = find(id);
    if (!contact) {
        return;
    }
    contacts_.erase(id);
    Finger& finger = contact->finger;
    const auto target = place(finger, position);

    announce(released_, finger);
    roll(*contact, target.get());
    // An object that a listener has just removed would keep the end of the touch from the stage.
    bubble(&InputSignals::touchEnd, target->stage() ? *target : Stage::current(), finger);
    // A finger that wanders off and comes back before it lifts still taps; one that came down on
    // another object does not.
    if (target->stage() && target == finger.origin.lock()) {
        bubble(&InputSignals::touchTap, *target, finger);
    }
    roll(*contact, nullptr);
}

void TouchInput::cancel(int id) {
    if (const auto contact = find(id)) {
        contacts_.erase(id);
        contact->finger.cancelled = true;
        announce(released_, contact->finger);
        bubble(&InputSignals::touchEnd, Stage::current(), contact->finger);
        roll(*contact, nullptr);
    }
}

void TouchInput::cancelAll() {
    // Starts from the beginning each time, since cancelling erases the entry and its listeners may
    // change the map too, which could leave an iterator invalid.
    while (!contacts_.empty()) {
        cancel(contacts_.begin()->first);
    }
}

std::shared_ptr<DisplayObject> TouchInput::place(Finger& finger, QPointF position) {
    Stage& stage = Stage::current();
    finger.position = position;
    if (finger.primary) {
        stage.setPointerPosition(position);
    }
    return stage.touchTargetAt(position);
}

void TouchInput::roll(Contact& contact, DisplayObject* target) {
    Objects before;
    // Objects that have been destroyed since get no roll out. The others are kept alive until
    // their events are sent.
    for (const auto& hovered : contact.hovered) {
        if (auto object = hovered.lock()) {
            before.push_back(std::move(object));
        }
    }
    const Objects now = target ? target->ancestry() : Objects();
    // Stored before any event goes out, so that a listener that moves this finger again starts
    // from the new path.
    contact.hovered.assign(now.begin(), now.end());

    // From a button in a panel to a list in the same panel, only the button is rolled out of and
    // only the list is rolled over. Roll outs go from the inside outwards, roll overs from the
    // stage inwards.
    for (const auto& object : before) {
        deliverUnlessAmong(now, &InputSignals::touchRollOut, object, contact.finger);
    }
    for (auto object = now.rbegin(); object != now.rend(); ++object) {
        deliverUnlessAmong(before, &InputSignals::touchRollOver, *object, contact.finger);
    }
}

std::shared_ptr<TouchInput::Contact> TouchInput::find(int id) const {
    const auto found = contacts_.find(id);
    return found == contacts_.end() ? nullptr : found->second;
}

}  // namespace oblanto
