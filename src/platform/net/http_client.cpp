#include "platform/net/http_client.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QSslCertificate>

#include "platform/net/user_agent.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

/// When this much waits for the main thread, the server is held back.
constexpr qint64 kReadAheadBytes = 3 * 1024 * 1024;

bool isLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

/// By default the system's certificates are looked up one by one, as needed. Naming any other ends that, and
/// reading them all takes half a second; so a loopback server, which no public authority vouches for, is
/// checked against the named ones alone.
QSslConfiguration tlsTrusting(const QByteArray& certificates, bool loopback) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!certificates.isEmpty()) {
        tls.setCaCertificates(QSslCertificate::fromData(certificates));
        if (!loopback) {
            tls.addCaCertificates(QSslConfiguration::systemCaCertificates());
        }
    }
    return tls;
}

/// A line break would end the header and begin another.
QByteArray headerText(const QString& text) {
    return text.toUtf8().replace('\r', ' ').replace('\n', ' ');
}

QNetworkRequest networkRequestOf(const HttpRequest& request, HttpLane lane) {
    QNetworkRequest network(request.url);
    network.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    network.setRawHeader("User-Agent", headerText(defaultUserAgent()));
    if (request.method == HttpMethod::Post) {
        network.setRawHeader("Content-Type", headerText(request.contentType));
    }
    if (lane == HttpLane::Downloads) {
        // A compressed reply has no known length, and Qt's HTTP/2 reads ahead without limit.
        network.setRawHeader("Accept-Encoding", "identity");
        network.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    }
    for (const HttpHeader& header : request.headers) {
        if (!header.name.isEmpty()) {
            network.setRawHeader(headerText(header.name), headerText(header.value));
        }
    }
    return network;
}

}  // namespace

HttpClient::~HttpClient() {
    for (auto& [lane, manager] : lanes_) {
        for (QNetworkReply* reply : manager.findChildren<QNetworkReply*>()) {
            QObject::disconnect(reply, &QNetworkReply::finished, nullptr, nullptr);
            reply->abort();
        }
    }
}

void HttpClient::whenReady(const QUrl& url, Lifetime& lifetime, std::function<void()> callback) {
    const bool loopback = isLoopback(url);
    Trust& trust = loopback ? loopback_ : remote_;
    if (trust.tls) {
        callback();
        return;
    }
    trust.ready.addOnce(lifetime, std::move(callback));
    if (std::exchange(trust.requested, true)) {
        return;
    }
    const auto becomeReady = [&trust](const QSslConfiguration& tls) {
        trust.tls = tls;
        trust.ready.dispatch();
    };
    const QByteArray certificates = Runtime::current().environment().trustedCertificates;
    setUp_.run(
        lifetime_, [=] { return tlsTrusting(certificates, loopback); }, becomeReady,
        [becomeReady](const Error&) { becomeReady(QSslConfiguration::defaultConfiguration()); });
}

QNetworkReply* HttpClient::send(const HttpRequest& request, HttpLane lane) {
    QNetworkRequest network = networkRequestOf(request, lane);
    network.setSslConfiguration((isLoopback(request.url) ? loopback_ : remote_).tls.value());
    QNetworkAccessManager& manager = lanes_[lane];
    QNetworkReply* reply = request.method == HttpMethod::Post   ? manager.post(network, request.body)
                           : request.method == HttpMethod::Head ? manager.head(network)
                                                                : manager.get(network);
    if (lane == HttpLane::Downloads) {
        reply->setReadBufferSize(kReadAheadBytes);
    }
    return reply;
}

}  // namespace oblanto
