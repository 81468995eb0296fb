/*
 * Carries one request at a time from `load` to its single closing event. `load` puts everything
 * that belongs to the request into a fresh `Exchange`, and the client's reports then come to
 * `receive`, which passes on the status, the bytes and the ending in that order. Dropping the
 * `Exchange` is what cancels a request, so `finish` and `fail` drop it before they dispatch the
 * last event, and a listener can start the next request from there.
 */
#include "platform/net/http_stream.h"

#include "platform/net/http_client.h"
#include "platform/runtime/activity.h"
#include "platform/runtime/runtime.h"

namespace oblanto {

/// One request, from `load` to its end. Everything that waits for it ends with it.
struct HttpStream::Exchange {
    Activity activity{Activity::Kind::Request};
    HttpClient::Ticket ticket;
    qint64 bytesLoaded = 0;
    std::optional<Duration> idleTimeout;
    ScopedConnection idleTimer;
    Lifetime lifetime;
};

HttpStream::HttpStream() = default;

// Defined here because destroying the `unique_ptr` needs the complete `Exchange`.
HttpStream::~HttpStream() = default;

void HttpStream::load(const HttpRequest& request, HttpLane lane) {
    close();
    status_ = 0;
    exchange_ = std::make_unique<Exchange>();
    if (!request.url.isValid() || (request.url.scheme() != "https" && request.url.scheme() != "http")) {
        const QString text = request.url.isEmpty() ? "URL is not set"
                                                   : "Not an HTTP address: " + request.url.toDisplayString();
        // Goes through the clock so that no event comes inside `load`. A `close` or another `load`
        // before then ends the lifetime, and the failure is never reported.
        after(0ms, exchange_->lifetime, [this, text] { fail(ioError(), text); });
        return;
    }
    exchange_->idleTimeout = request.idleTimeout;
    // Runs from before the sending, so waiting for a connection counts as idle time too.
    restartIdleTimer();
    exchange_->ticket =
        runLocal<HttpClient>().send(request, lane, [this](const HttpReport& report) { receive(report); });
}

void HttpStream::close() {
    exchange_.reset();
    received_.clear();
}

void HttpStream::receive(const HttpReport& report) {
    restartIdleTimer();
    // Any listener may end the exchange, or throw; the exchange must come to its end all the same.
    const Lifetime::Watch running = exchange_->lifetime.watch();
    // Only the first report with a status gets in here, since `status_` stays set until the next
    // `load`.
    if (status_ == 0 && report.status != 0) {
        status_ = report.status;
        guarded([this] { open().dispatch(); });
    }
    // The watch is on the old exchange's lifetime, so if a listener of `open` loaded anew, the
    // rest of this report is not credited to the new request.
    if (running.pin() && !report.bytes.isEmpty()) {
        received_ += report.bytes;
        exchange_->bytesLoaded += report.bytes.size();
        guarded([&] { progress().dispatch({exchange_->bytesLoaded, report.announcedLength}); });
    }
    if (running.pin() && report.ending) {
        finish(report);
    }
}

void HttpStream::finish(const HttpReport& report) {
    if (report.ending == HttpReport::Ending::SecurityError) {
        fail(securityError(), report.errorText);
    } else if (report.ending == HttpReport::Ending::IoError) {
        // An unknown length is 0 and so never counts as cut short; 600 bytes of an announced 1000
        // do.
        fail(ioError(), report.errorText);
    } else if (exchange_->bytesLoaded < report.announcedLength) {
        fail(ioError(), "The reply ended before its announced length");
    } else {
        // Unlike `close`, this keeps `received_`, so that a listener can still take the last
        // bytes.
        exchange_.reset();
        complete().dispatch();
    }
}

void HttpStream::fail(Signal<const ErrorEvent&>& signal, const QString& text) {
    // Copied first, because `close` may destroy the timer callback that holds `text`.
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
