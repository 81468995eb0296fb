#pragma once

#include <memory>
#include <utility>

namespace oblanto {

namespace detail {
struct Slot;
}

/// Names one listener of a signal, so that it can be removed before its owner's lifetime ends.
/// Dropping a Connection changes nothing.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}

    [[nodiscard]] bool connected() const;
    void disconnect();

private:
    std::weak_ptr<detail::Slot> slot_;
};

/// A connection that ends when it is replaced or destroyed: the handle of a timer that can be restarted,
/// or of a tick listener that comes and goes.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        std::exchange(connection_, std::exchange(other.connection_, {})).disconnect();
        return *this;
    }
    ~ScopedConnection() { disconnect(); }

    [[nodiscard]] bool connected() const { return connection_.connected(); }
    void disconnect() { connection_.disconnect(); }

private:
    Connection connection_;
};

}  // namespace oblanto
