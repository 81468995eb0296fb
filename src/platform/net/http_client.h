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
    /// Starts loading the TLS library and the certificates, on a worker: that takes several frames.
    HttpClient();
    ~HttpClient();

    /// Calls `callback` once requests can be sent, which may be at once.
    void whenReady(Lifetime& lifetime, std::function<void()> callback);

    /// The reply belongs to the client, and dies silently with it.
    [[nodiscard]] QNetworkReply* send(const HttpRequest& request, HttpLane lane);

private:
    void becomeReady(const QSslConfiguration& tls);

    std::optional<QSslConfiguration> tls_;
    /// Each has connections of its own, at most six to a host.
    std::map<HttpLane, QNetworkAccessManager> lanes_;
    Signal<> ready_;
    Worker setUp_;
    Lifetime lifetime_;
};

}  // namespace oblanto
