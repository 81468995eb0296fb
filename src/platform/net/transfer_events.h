#pragma once

#include <QtGlobal>

#include "platform/runtime/error.h"
#include "platform/signals/signal.h"

namespace oblanto {

struct ProgressEvent {
    qint64 bytesLoaded = 0;
    /// As the server announced it; 0 if it did not.
    qint64 bytesTotal = 0;
};

/// The events of a transfer from a server. Exactly one of `complete`, `ioError` and `securityError` ends it,
/// unless it is cancelled, and none comes inside the call that starts it. A listener may cancel, restart or
/// destroy the transfer.
class TransferEvents {
public:
    /// The reply has begun.
    [[nodiscard]] Signal<>& open() { return open_; }
    [[nodiscard]] Signal<const ProgressEvent&>& progress() { return progress_; }
    [[nodiscard]] Signal<>& complete() { return complete_; }
    [[nodiscard]] Signal<const ErrorEvent&>& ioError() { return ioError_; }
    /// The server could not prove who it is, or redirected to an unprotected address.
    [[nodiscard]] Signal<const ErrorEvent&>& securityError() { return securityError_; }

protected:
    TransferEvents() = default;
    ~TransferEvents() = default;

private:
    Signal<> open_;
    Signal<const ProgressEvent&> progress_;
    Signal<> complete_;
    Signal<const ErrorEvent&> ioError_;
    Signal<const ErrorEvent&> securityError_;
};

}  // namespace oblanto
