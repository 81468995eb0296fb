#pragma once

#include <QByteArray>
#include <memory>
#include <utility>

#include "platform/net/http_report.h"
#include "platform/net/http_request.h"
#include "platform/net/transfer_events.h"

namespace oblanto {

/// One request at a time, whose reply is handed over while it arrives. A listener that takes the bytes on
/// `progress` never has more than a few megabytes in memory.
///
/// Any status completes; a body that ends before its announced length is an `ioError`. Destroying the stream
/// cancels the request.
class HttpStream : public TransferEvents {
public:
    HttpStream();
    ~HttpStream();

    /// Cancels the running request, if any, and sends this one.
    void load(const HttpRequest& request, HttpLane lane = HttpLane::Downloads);

    /// Cancels the running request, if any. No event follows.
    void close();

    /// The reply's HTTP status, from `open` on; 0 before.
    [[nodiscard]] int status() const { return status_; }

    /// The bytes that have arrived and have not been taken.
    [[nodiscard]] qsizetype bytesAvailable() const { return received_.size(); }
    [[nodiscard]] QByteArray takeBytes() { return std::exchange(received_, {}); }

private:
    struct Exchange;

    void receive(const HttpReport& report);
    void finish(const HttpReport& report);
    void fail(Signal<const ErrorEvent&>& signal, const QString& text);
    void restartIdleTimer();

    int status_ = 0;
    QByteArray received_;
    std::unique_ptr<Exchange> exchange_;
};

}  // namespace oblanto
