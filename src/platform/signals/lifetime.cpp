#include "platform/signals/lifetime.h"

#include <vector>

#include "platform/signals/owner.h"

namespace oblanto {

struct Lifetime::State {
    const Owner* owner = nullptr;
    std::vector<Connection> connections;
};

Lifetime::Pin Lifetime::Watch::pin() const {
    const auto state = state_.lock();
    if (!state) {
        return {};
    }
    if (!state->owner) {
        return {.alive = true};
    }
    // An owner that cannot be locked is either not shared yet (in its constructor, or on the stack) and
    // alive, or already in its destructor and beyond calling.
    const std::weak_ptr<const Owner> weak = state->owner->weak_from_this();
    const std::weak_ptr<const Owner> never;
    const bool everShared = weak.owner_before(never) || never.owner_before(weak);
    return {.alive = !everShared || !weak.expired(), .owner = weak.lock()};
}

void Lifetime::end() {
    if (!state_) {
        return;
    }
    std::vector<Connection> connections = std::move(state_->connections);
    state_.reset();
    for (Connection& connection : connections) {
        connection.disconnect();
    }
}

void Lifetime::adopt(Connection connection) {
    std::vector<Connection>& connections = state().connections;
    // Sweeping only when the vector is full keeps a long life with many short listeners at constant cost.
    if (connections.size() == connections.capacity()) {
        std::erase_if(connections, [](const Connection& each) { return !each.connected(); });
        connections.reserve(connections.size() * 2);
    }
    connections.push_back(std::move(connection));
}

Lifetime::Watch Lifetime::watch() {
    state();
    Watch watch;
    watch.state_ = state_;
    return watch;
}

Lifetime::State& Lifetime::state() {
    if (!state_) {
        state_ = std::make_shared<State>(State{.owner = owner_});
    }
    return *state_;
}

}  // namespace oblanto
