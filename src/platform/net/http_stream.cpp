#include "platform/net/http_stream.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "platform/net/http_client.h"
#include "platform/runtime/activity.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

// Taking each packet as it comes wakes the network's thread every time and halves the speed. So bytes are
// left to gather: up to this many, for at most this long. It is real time, like the network's.
constexpr qint64 kGatherBytes = 256 * 1024;
constexpr auto kGatherTime = 16ms;

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirect(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

/// 0 if unknown. The length of a compressed body says nothing about the bytes that we get.
qint64 announcedLengthOf(const QNetworkReply& reply) {
    const QByteArray encoding = reply.rawHeader("Content-Encoding");
    if (reply.operation() == QNetworkAccessManager::HeadOperation ||
        !(encoding.isEmpty() || encoding == "identity")) {
        return 0;
    }
    return std::max<qint64>(0, reply.header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

/// Qt also calls it an error when a reply with an error status has arrived whole.
bool transportFailed(const QNetworkReply& reply) {
    const bool fromStatus = statusOf(reply) >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied;
    return reply.error() != QNetworkReply::NoError && !fromStatus;
}

}  // namespace

/// One request, from `load` to its end. Everything that waits for it ends with it.
struct HttpStream::Exchange {
    ~Exchange() {
        lifetime.end();
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
    }

    /// `handler` as a callback for Qt, which is skipped once the exchange is over.
    [[nodiscard]] std::function<void()> callback(std::function<void()> handler) {
        return lifetime.guard([handler = std::move(handler)] { guarded(handler); });
    }

    Activity activity{Activity::Kind::Request};
    QPointer<QNetworkReply> reply;
    qint64 bytesLoaded = 0;
    bool gathering = false;
    bool untrusted = false;
    std::optional<Duration> idleTimeout;
    ScopedConnection idleTimer;
    Lifetime lifetime;
};

HttpStream::HttpStream() = default;

HttpStream::~HttpStream() = default;

void HttpStream::load(const HttpRequest& request, HttpLane lane) {
    close();
    status_ = 0;
    exchange_ = std::make_unique<Exchange>();
    if (!request.url.isValid() || (request.url.scheme() != "https" && request.url.scheme() != "http")) {
        const QString text = request.url.isEmpty() ? "URL is not set"
                                                   : "Not an HTTP address: " + request.url.toDisplayString();
        after(0ms, exchange_->lifetime, [this, text] { fail(ioError(), text); });
        return;
    }
    exchange_->idleTimeout = request.idleTimeout;
    restartIdleTimer();
    runLocal<HttpClient>().whenReady(request.url, exchange_->lifetime,
                                     [this, request, lane] { send(request, lane); });
}

void HttpStream::close() {
    exchange_.reset();
    received_.clear();
}

void HttpStream::send(const HttpRequest& request, HttpLane lane) {
    QNetworkReply* reply = runLocal<HttpClient>().send(request, lane);
    exchange_->reply = reply;
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     exchange_->callback([this] { exchange_->untrusted = true; }));
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     exchange_->callback([this] { announce(); }));
    QObject::connect(reply, &QNetworkReply::readyRead, reply, exchange_->callback([this] { gather(); }));
    QObject::connect(reply, &QNetworkReply::finished, reply, exchange_->callback([this] { finish(); }));
}

void HttpStream::announce() {
    restartIdleTimer();
    if (status_ == 0 && !isRedirect(*exchange_->reply)) {
        status_ = statusOf(*exchange_->reply);
        open().dispatch();
    }
}

void HttpStream::gather() {
    if (exchange_->reply->bytesAvailable() >= kGatherBytes) {
        receive();
    } else if (!std::exchange(exchange_->gathering, true)) {
        QTimer::singleShot(kGatherTime, exchange_->reply.data(), exchange_->callback([this] {
            exchange_->gathering = false;
            receive();
        }));
    }
}

void HttpStream::receive() {
    const QByteArray bytes = exchange_->reply->readAll();
    if (bytes.isEmpty()) {
        return;
    }
    restartIdleTimer();
    received_ += bytes;
    exchange_->bytesLoaded += bytes.size();
    progress().dispatch({exchange_->bytesLoaded, announcedLengthOf(*exchange_->reply)});
}

void HttpStream::finish() {
    const QNetworkReply& reply = *exchange_->reply;
    if (transportFailed(reply)) {
        const bool insecure = exchange_->untrusted || reply.error() == QNetworkReply::InsecureRedirectError;
        fail(insecure ? securityError() : ioError(), reply.errorString());
        return;
    }

    const Lifetime::Watch running = exchange_->lifetime.watch();
    if (reply.bytesAvailable() > 0) {
        guarded([this] { receive(); });
    }
    if (!running.pin()) {
        return;
    }
    if (exchange_->bytesLoaded < announcedLengthOf(reply)) {
        fail(ioError(), "The reply ended before its announced length");
        return;
    }
    status_ = statusOf(reply);
    exchange_.reset();
    complete().dispatch();
}

void HttpStream::fail(Signal<const ErrorEvent&>& signal, const QString& text) {
    const ErrorEvent event{text};
    close();
    signal.dispatch(event);
}

void HttpStream::restartIdleTimer() {
    if (exchange_->idleTimeout) {
        exchange_->idleTimer = after(*exchange_->idleTimeout, exchange_->lifetime,
                                     [this] { fail(ioError(), "The server did not answer in time"); });
    }
}

}  // namespace oblanto
