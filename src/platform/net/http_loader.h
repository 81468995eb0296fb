#pragma once

#include <QByteArray>

#include "platform/net/http_request.h"
#include "platform/net/http_stream.h"
#include "platform/net/transfer_events.h"

namespace oblanto {

/// One request at a time, whose reply is collected in memory.
///
/// Only a success status (2xx) completes; any other is an `ioError`, as is a body that is cut short or larger
/// than `kMaxBodyBytes`. Destroying the loader cancels the request.
class HttpLoader : public TransferEvents {
public:
    static constexpr qsizetype kMaxBodyBytes = 128 * 1024 * 1024;

    HttpLoader();

    /// Cancels the running request, if any, and sends this one.
    void load(const HttpRequest& request);

    /// Cancels the running request, if any. No event follows.
    void close() { stream_.close(); }

    /// The reply's HTTP status, from `open` on; 0 if no reply came.
    [[nodiscard]] int status() const { return stream_.status(); }

    /// The reply's body once it has arrived whole, whatever its status.
    [[nodiscard]] const QByteArray& data() const { return data_; }

private:
    void onProgress(const ProgressEvent& event);
    void onComplete();

    HttpStream stream_;
    QByteArray data_;
    Lifetime lifetime_;
};

}  // namespace oblanto
