#pragma once

#include <QtGlobal>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace oblanto::publisher {

/// Accepts TCP connections on a loopback port and serves each on a thread of its own, so that any number
/// of them can stall. Destroying it hangs up on them all and waits for their threads.
class Listener {
public:
    using Serve = std::function<void(int socket)>;

    /// Port 0 picks a free one. Throws std::system_error if the port cannot be had.
    Listener(quint16 port, Serve serve);
    ~Listener();

    [[nodiscard]] quint16 port() const { return port_; }

    /// While closed it hangs up on every connection, old and new, but keeps the port for itself.
    void setOpen(bool open);

private:
    struct Connection;

    void acceptConnections(const std::stop_token& stop);
    void admit(int socket);

    Serve serve_;
    int socket_;
    quint16 port_;
    std::mutex mutex_;
    bool open_ = true;
    std::list<Connection> connections_;
    std::jthread acceptor_;
};

}  // namespace oblanto::publisher
