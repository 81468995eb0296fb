/*
 * Keeps a signal's listeners in a list and calls them from a copy of it. A slot knows its list and
 * its position there, a Connection holds the slot weakly, and a null `list` marks a slot as
 * removed.
 */
#include "platform/signals/signal.h"

#include <vector>

namespace oblanto {

bool Connection::connected() const {
    const auto slot = slot_.lock();
    return slot && slot->list;
}

void Connection::disconnect() {
    if (const auto slot = std::exchange(slot_, {}).lock()) {
        slot->disconnect();
    }
}

namespace detail {

// Callers hold the slot, so that its listener is destroyed only once the list is whole again.
void Slot::disconnect() {
    if (list) {
        std::exchange(list, nullptr)->erase(position);
    }
}

void SignalBase::removeAll() {
    // Marks each slot as removed before the listeners are destroyed, as destroying one may
    // disconnect others.
    const Slot::List removed = std::exchange(slots_, {});
    for (const auto& slot : removed) {
        slot->list = nullptr;
    }
}

Connection SignalBase::connect(Lifetime& lifetime, std::shared_ptr<Slot> slot, bool once) {
    slot->watch = lifetime.watch();
    slot->once = once;
    slot->list = &slots_;
    slot->position = slots_.insert(slots_.end(), slot);
    Connection connection(slot);
    lifetime.adopt(connection);
    return connection;
}

void SignalBase::forEachListener(const std::function<void(Slot&)>& call) {
    // The copy keeps the slots alive if a listener destroys the signal, so the loop must not touch
    // `slots_`.
    const std::vector<std::shared_ptr<Slot>> listeners(slots_.begin(), slots_.end());
    for (const auto& slot : listeners) {
        if (!slot->list) {
            continue;
        }
        if (const Lifetime::Pin pin = slot->watch.pin()) {
            // Removed before the call, so that a dispatch from inside the listener doesn't call it
            // again.
            if (slot->once) {
                slot->disconnect();
            }
            call(*slot);
        }
    }
}

}  // namespace detail
}  // namespace oblanto
