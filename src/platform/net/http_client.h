#pragma once

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <functional>
#include <map>
#include <optional>

#include "platform/net/http_request.h"
#include "platform/net/http_stream.h"
#include "platform/runtime/worker.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// The run's connections and its trust in certificates, behind every HttpStream.
class HttpClient {
public:
    ~HttpClient();

    /// Calls `callback` once a request to `url` can be sent, which may be at once. Before the first one the
    /// TLS library and the certificates are loaded, on a worker: that takes many frames.
    void whenReady(const QUrl& url, Lifetime& lifetime, std::function<void()> callback);

    /// The reply belongs to the client, and dies silently with it.
    [[nodiscard]] QNetworkReply* send(const HttpRequest& request, HttpLane lane);

private:
    struct Trust {
        bool requested = false;
        std::optional<QSslConfiguration> tls;
        Signal<> ready;
    };

    Trust loopback_;
    Trust remote_;
    /// Each has connections of its own, at most six to a host.
    std::map<HttpLane, QNetworkAccessManager> lanes_;
    Worker setUp_;
    Lifetime lifetime_;
};

}  // namespace oblanto
