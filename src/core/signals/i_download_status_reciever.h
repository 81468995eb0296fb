#pragma once

#include <memory>

#include "core/signals/download_progress_signal.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// The list cell that asked for an issue. A download holds its receiver until it succeeds or fails, and may
/// call it after it has been disposed.
class IDownloadStatusReciever {
public:
    virtual ~IDownloadStatusReciever() = default;

    /// The receiver's own signal; never null. The download dialog and later cells of the issue listen to it
    /// too, so a receiver that goes away ends only its own listeners.
    [[nodiscard]] virtual std::shared_ptr<DownloadProgressSignal> downloadProgressSignal() = 0;

    /// Reloads the list that the receiver belongs to; null if there is none any more.
    [[nodiscard]] virtual std::shared_ptr<Signal<>> refreshList() = 0;
};

}  // namespace oblanto
