#include "platform/net/http_client.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "platform/net/reply_reader.h"
#include "platform/net/user_agent.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

/// When this much waits for the main thread, the server is held back.
constexpr qint64 kReadAheadBytes = 2 * 1024 * 1024;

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
        // A compressed reply has no known length.
        network.setRawHeader("Accept-Encoding", "identity");
    }
    // Qt's HTTP/2 reads ahead without limit. Worse, while a new connection finds out whether the server
    // speaks it, the requests for that server wait in one queue, and cancelling one of them there leaves
    // the others behind it unsent for good: a list that is shown again would never get its pictures.
    network.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const HttpHeader& header : request.headers) {
        if (!header.name.isEmpty()) {
            network.setRawHeader(headerText(header.name), headerText(header.value));
        }
    }
    return network;
}

}  // namespace

/// The client's side on the network's thread.
class HttpClient::Network : public QObject {
public:
    explicit Network(QByteArray trustedCertificates) : trustedCertificates_(std::move(trustedCertificates)) {}

    void send(Id id, const HttpRequest& request, QNetworkRequest network, HttpLane lane,
              std::function<void(HttpReport)> report) {
        network.setSslConfiguration(tlsFor(request.url));
        QNetworkAccessManager& manager = lanes_[lane];
        QNetworkReply* reply = request.method == HttpMethod::Post   ? manager.post(network, request.body)
                               : request.method == HttpMethod::Head ? manager.head(network)
                                                                    : manager.get(network);
        if (lane == HttpLane::Downloads) {
            reply->setReadBufferSize(kReadAheadBytes);
        }
        readers_.try_emplace(id, reply, std::move(report));
    }

    void acknowledge(Id id) { readers_.at(id).acknowledge(); }
    void cancel(Id id) { readers_.erase(id); }

private:
    const QSslConfiguration& tlsFor(const QUrl& url) {
        std::optional<QSslConfiguration>& tls = isLoopback(url) ? loopbackTls_ : remoteTls_;
        if (!tls) {
            tls = tlsTrusting(trustedCertificates_, isLoopback(url));
        }
        return *tls;
    }

    QByteArray trustedCertificates_;
    std::optional<QSslConfiguration> loopbackTls_;
    std::optional<QSslConfiguration> remoteTls_;
    /// Each has connections of its own, at most six to a host.
    std::map<HttpLane, QNetworkAccessManager> lanes_;
    std::map<Id, ReplyReader> readers_;
};

HttpClient::HttpClient() : network_(new Network(Runtime::current().environment().trustedCertificates)) {
    network_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, network_, &QObject::deleteLater);
    thread_.start();
}

HttpClient::~HttpClient() {
    thread_.quit();
    thread_.wait();
}

HttpClient::Ticket HttpClient::send(const HttpRequest& request, HttpLane lane, Listener listener) {
    const Id id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    const auto report = [this, id](HttpReport news) {
        QMetaObject::invokeMethod(&mainThread_, [this, id, news = std::move(news)] { deliver(id, news); });
    };
    QMetaObject::invokeMethod(network_, [=, this, network = networkRequestOf(request, lane)] {
        network_->send(id, request, network, lane, report);
    });
    return {nullptr, lifetime_.guard([this, id](void*) { cancel(id); })};
}

void HttpClient::deliver(Id id, const HttpReport& report) {
    const auto found = listeners_.find(id);
    if (found == listeners_.end()) {
        return;
    }
    if (!report.ending) {
        QMetaObject::invokeMethod(network_, [this, id] { network_->acknowledge(id); });
    }
    // A copy, since it may drop its ticket.
    guarded([listener = found->second, &report] { listener(report); });
}

void HttpClient::cancel(Id id) {
    listeners_.erase(id);
    QMetaObject::invokeMethod(network_, [this, id] { network_->cancel(id); });
}

}  // namespace oblanto
