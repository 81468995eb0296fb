#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <map>
#include <memory>

#include "platform/net/http_report.h"
#include "platform/net/http_request.h"
#include "platform/signals/lifetime.h"

namespace oblanto {

/// The run's connections and its trust in certificates, behind every HttpStream. They have a thread of their
/// own, so the main thread sees neither the slow set-up of TLS nor the single packets.
class HttpClient {
public:
    using Listener = std::function<void(const HttpReport&)>;
    /// Dropping it cancels the request.
    using Ticket = std::shared_ptr<void>;

    HttpClient();
    ~HttpClient();

    /// `listener` is called on the main thread, while both the ticket and the client exist.
    [[nodiscard]] Ticket send(const HttpRequest& request, HttpLane lane, Listener listener);

private:
    class Network;
    using Id = quint64;

    void deliver(Id id, const HttpReport& report);
    void cancel(Id id);

    std::map<Id, Listener> listeners_;
    Id nextId_ = 0;
    QObject mainThread_;
    QThread thread_;
    /// Lives on `thread_`, and is deleted when that ends.
    Network* network_;
    Lifetime lifetime_;
};

}  // namespace oblanto
