#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "publisher/http/certificate.h"
#include "publisher/http/https_protocol.h"
#include "publisher/http/listener.h"
#include "publisher/http/messages.h"

namespace oblanto::publisher {

/// An HTTPS server on loopback that records its requests and can be told to misbehave. It runs on threads
/// of its own from construction to destruction, both of which take milliseconds; every member is thread-safe.
///
/// A `path` has no leading "/". One that ends in "/" stands for everything below it and the empty one for
/// every path; where several rules apply, the one with the longest path holds.
class HttpsServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// `handler` answers, on the server's threads, what no rule does; without one that is 404.
    explicit HttpsServer(Handler handler = {}, quint16 port = 0,
                         const Certificate& certificate = Certificate::make());

    [[nodiscard]] quint16 port() const { return listener_.port(); }
    [[nodiscard]] QString url(const QString& path = {}) const;
    /// What a client must trust.
    [[nodiscard]] const QByteArray& certificatePem() const { return certificatePem_; }

    /// From now on `path` gets this reply, and the handler is not asked.
    void serve(const QString& path, Reply reply);
    /// From now on the replies on `path`, the handler's too, travel this way.
    void deliver(const QString& path, Delivery delivery);
    /// Drops what `serve` and `deliver` set for `path`. Transfers under way go on as they began.
    void restore(const QString& path);

    /// How many transfers are stalled with their client still waiting.
    [[nodiscard]] int stalled() const { return stalled_; }
    /// Lets all stalled transfers go on, and takes the stalls out of all deliveries.
    void release();

    /// From now on a new connection waits this long, in real time, before its TLS handshake: a line on which
    /// setting up a connection is slow, while those already open are quick.
    void setConnectionDelay(std::chrono::milliseconds delay) { connectionDelay_ = delay; }

    /// Offline, it hangs up on everyone and records nothing, but keeps its port.
    void setOnline(bool online) { listener_.setOpen(online); }

    /// The requests that have arrived on `path`, oldest first. Only the latest 10,000 are kept.
    [[nodiscard]] std::vector<Request> requests(const QString& path = {}) const;
    void clearRequests();

private:
    [[nodiscard]] HttpsProtocol::Answer answer(const Request& request);
    void stall(int releases, const HttpsProtocol::Wait& wait);

    const Handler handler_;
    const QByteArray certificatePem_;
    mutable std::mutex mutex_;
    std::map<QString, Reply> replies_;
    std::map<QString, Delivery> deliveries_;
    std::deque<Request> requests_;
    std::atomic<int> stalled_ = 0;
    std::atomic<int> releases_ = 0;
    std::atomic<std::chrono::milliseconds> connectionDelay_{};
    HttpsProtocol protocol_;
    Listener listener_;  // Last, so that its threads end before anything that they use.
};

}  // namespace oblanto::publisher
