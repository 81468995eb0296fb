#include "publisher/http/https_protocol.h"

#include <algorithm>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>

#include "publisher/http/openssl.h"

namespace oblanto::publisher {
namespace {

using std::chrono::milliseconds;

constexpr qint64 kPieceBytes = 256 * 1024;
constexpr milliseconds kThrottleStep{20};

/// Blocking reads and writes without time limits: a connection ends only when someone hangs up.
class TlsStream final : public httplib::Stream {
public:
    explicit TlsStream(SSL* tls) : tls_(tls) {}

    [[nodiscard]] bool is_readable() const override { return true; }
    [[nodiscard]] bool is_writable() const override { return true; }
    [[nodiscard]] socket_t socket() const override { return SSL_get_fd(tls_); }
    ssize_t read(char* data, size_t size) override { return SSL_read(tls_, data, static_cast<int>(size)); }
    ssize_t write(const char* data, size_t size) override {
        const int written = SSL_write(tls_, data, static_cast<int>(size));
        return written > 0 ? written : -1;
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    SSL* tls_;
};

/// One reply on its way out, at the pace and with the accidents that its delivery prescribes.
class Transfer {
public:
    Transfer(HttpsProtocol::Answer answer, int socket) : answer_(std::move(answer)), socket_(socket) {}

    void start(httplib::Response& response) const {
        wait(answer_.delivery.delay);
        if (answer_.delivery.stall) {
            stall();
        }
        const Reply& reply = answer_.reply;
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) {
            response.set_header(name.toStdString(), value.toStdString());
        }
        const std::string type = reply.contentType.toStdString();
        if (!answer_.delivery.announceLength) {
            response.set_chunked_content_provider(
                type, [*this](size_t offset, httplib::DataSink& sink) { return send(offset, sink); });
        } else if (reply.body.size() > 0) {
            response.set_content_provider(
                reply.body.size(), type,
                [*this](size_t offset, size_t, httplib::DataSink& sink) { return send(offset, sink); });
        }
    }

private:
    bool send(qint64 offset, httplib::DataSink& sink) const {
        const Delivery& delivery = answer_.delivery;
        if (offset == delivery.stallAfter) {
            stall();
        }
        if (offset == delivery.cutAfter) {
            return false;
        }
        if (offset == answer_.reply.body.size()) {
            sink.done();
            return true;
        }
        const QByteArray piece = answer_.reply.body.read(offset, pieceEnd(offset) - offset);
        return !piece.isEmpty() && sink.write(piece.data(), piece.size()) &&
               (!delivery.bytesPerSecond || wait(kThrottleStep));
    }

    [[nodiscard]] qint64 pieceEnd(qint64 offset) const {
        const Delivery& delivery = answer_.delivery;
        const qint64 length =
            delivery.bytesPerSecond
                ? std::max<qint64>(1, *delivery.bytesPerSecond * kThrottleStep.count() / 1000)
                : kPieceBytes;
        qint64 end = std::min(offset + length, answer_.reply.body.size());
        for (const auto& mark : {delivery.stallAfter, delivery.cutAfter}) {
            if (mark && *mark > offset) {
                end = std::min(end, *mark);
            }
        }
        return end;
    }

    void stall() const {
        answer_.stall([this](milliseconds time) { return wait(time); });
    }

    bool wait(milliseconds time) const {
        pollfd hangUp{.fd = socket_, .events = POLLRDHUP};
        return poll(&hangUp, 1, static_cast<int>(time.count())) <= 0;
    }

    HttpsProtocol::Answer answer_;
    int socket_;
};

Request requestOf(const httplib::Request& parsed) {
    const QString target = QString::fromStdString(parsed.target).mid(1);
    Request request{.method = QString::fromStdString(parsed.method),
                    .path = target.section('?', 0, 0),
                    .query = target.section('?', 1),
                    .body = QByteArray::fromStdString(parsed.body)};
    for (const auto& [name, value] : parsed.headers) {
        // The library files the socket's addresses among the headers.
        if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) {
            request.headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
        }
    }
    return request;
}

void install(const Certificate& certificate, SSL_CTX* context) {
    const QByteArray both = certificate.pem + certificate.keyPem;
    const auto pem = owned(BIO_new_mem_buf(both.data(), static_cast<int>(both.size())), BIO_free);
    const auto x509 = owned(PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr), X509_free);
    const auto key = owned(PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    checkOpenSsl(SSL_CTX_use_certificate(context, x509.get()) == 1 &&
                 SSL_CTX_use_PrivateKey(context, key.get()) == 1);
}

}  // namespace

/// cpp-httplib parses and writes the messages. Its own socket loop is left out, because that cannot be
/// stopped before its idle connections time out.
class HttpsProtocol::Engine : private httplib::Server {
public:
    Engine(const Certificate& certificate, const HttpsProtocol::Handler& handler) {
        install(certificate, context_.get());
        svr_sock_ = 0;  // Without a listening socket the library believes that it is shutting down.
        const auto respond = [handler](const httplib::Request& request, httplib::Response& response) {
            Transfer(handler(requestOf(request)), SSL_get_fd(request.ssl)).start(response);
        };
        Get(kAnyPath, respond).Post(kAnyPath, respond);
    }

    void serve(int socket) {
        const auto tls = owned(SSL_new(context_.get()), SSL_free);
        if (SSL_set_fd(tls.get(), socket) != 1 || SSL_accept(tls.get()) != 1) {
            return;
        }
        const auto prepare = [&](httplib::Request& request) {
            request.ssl = tls.get();
            request.ranges.clear();
            request.headers.erase("Accept-Encoding");  // Byte counts mean the same on both sides.
        };
        TlsStream stream(tls.get());
        bool closed = false;
        while (process_request(stream, false, closed, prepare) && !closed) {
        }
    }

private:
    static constexpr auto kAnyPath = R"([\s\S]*)";

    std::shared_ptr<SSL_CTX> context_ = owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
};

HttpsProtocol::HttpsProtocol(const Certificate& certificate, const Handler& handler)
    : engine_(std::make_unique<Engine>(certificate, handler)) {}

HttpsProtocol::~HttpsProtocol() = default;

void HttpsProtocol::serve(int socket) {
    engine_->serve(socket);
}

}  // namespace oblanto::publisher
