#include "publisher/http/listener.h"

#include <atomic>
#include <csignal>
#include <string>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace oblanto::publisher {
namespace {

void switchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

/// Returns the port that the socket got, and closes the socket if it got none.
quint16 listenOnLoopback(int socket, quint16 port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    switchOn(socket, SOL_SOCKET, SO_REUSEADDR);
    if (bind(socket, generic, size) != 0 || listen(socket, SOMAXCONN) != 0 ||
        getsockname(socket, generic, &size) != 0) {
        const int error = errno;
        close(socket);
        throw std::system_error(error, std::generic_category(),
                                "Cannot listen on port " + std::to_string(port));
    }
    return ntohs(address.sin_port);
}

}  // namespace

struct Listener::Connection {
    Connection(int accepted, const Serve& serve)
        : socket(accepted), thread([this, &serve] {
              serve(socket);
              hangUp();
              finished = true;
          }) {}

    ~Connection() {
        thread.join();
        close(socket);
    }

    /// Wakes the thread from any read or write. The descriptor stays ours until the thread has ended.
    void hangUp() const { shutdown(socket, SHUT_RDWR); }

    const int socket;
    std::atomic<bool> finished = false;
    std::thread thread;
};

Listener::Listener(quint16 port, Serve serve)
    : serve_(std::move(serve)),
      socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      port_(listenOnLoopback(socket_, port)) {
    std::signal(SIGPIPE, SIG_IGN);  // Clients hang up in mid-reply, and OpenSSL writes without MSG_NOSIGNAL.
    acceptor_ = std::jthread([this](const std::stop_token& stop) { acceptConnections(stop); });
}

Listener::~Listener() {
    acceptor_.request_stop();
    shutdown(socket_, SHUT_RDWR);
    acceptor_.join();
    close(socket_);
    setOpen(false);
    connections_.clear();
}

void Listener::setOpen(bool open) {
    const std::scoped_lock lock(mutex_);
    open_ = open;
    if (!open) {
        for (const Connection& connection : connections_) {
            connection.hangUp();
        }
    }
}

void Listener::acceptConnections(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (const int socket = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC); socket >= 0) {
            admit(socket);
        }
    }
}

void Listener::admit(int socket) {
    const std::scoped_lock lock(mutex_);
    connections_.remove_if([](const Connection& connection) { return connection.finished.load(); });
    if (open_) {
        switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
        connections_.emplace_back(socket, serve_);
    } else {
        close(socket);
    }
}

}  // namespace oblanto::publisher
