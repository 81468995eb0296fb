#include "platform/net/http_client.h"

#include <QNetworkReply>
#include <QSslCertificate>

#include "platform/net/user_agent.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

/// When this much waits for the main thread, the server is held back.
constexpr qint64 kReadAheadBytes = 1024 * 1024;

QSslConfiguration tlsTrusting(const QByteArray& certificates) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // By default the system's certificates are looked up one by one, as needed. Naming any other ends that.
    if (!certificates.isEmpty()) {
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + QSslCertificate::fromData(certificates));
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

HttpClient::HttpClient() {
    setUp_.run(
        lifetime_, [pem = Runtime::current().environment().trustedCertificates] { return tlsTrusting(pem); },
        [this](const QSslConfiguration& tls) { becomeReady(tls); },
        [this](const Error&) { becomeReady(QSslConfiguration::defaultConfiguration()); });
}

HttpClient::~HttpClient() {
    for (auto& [lane, manager] : lanes_) {
        for (QNetworkReply* reply : manager.findChildren<QNetworkReply*>()) {
            QObject::disconnect(reply, &QNetworkReply::finished, nullptr, nullptr);
            reply->abort();
        }
    }
}

void HttpClient::whenReady(Lifetime& lifetime, std::function<void()> callback) {
    if (tls_) {
        callback();
    } else {
        ready_.addOnce(lifetime, std::move(callback));
    }
}

QNetworkReply* HttpClient::send(const HttpRequest& request, HttpLane lane) {
    QNetworkRequest network = networkRequestOf(request, lane);
    network.setSslConfiguration(tls_.value());
    QNetworkAccessManager& manager = lanes_[lane];
    QNetworkReply* reply = request.method == HttpMethod::Post   ? manager.post(network, request.body)
                           : request.method == HttpMethod::Head ? manager.head(network)
                                                                : manager.get(network);
    if (lane == HttpLane::Downloads) {
        reply->setReadBufferSize(kReadAheadBytes);
    }
    return reply;
}

void HttpClient::becomeReady(const QSslConfiguration& tls) {
    tls_ = tls;
    ready_.dispatch();
}

}  // namespace oblanto
