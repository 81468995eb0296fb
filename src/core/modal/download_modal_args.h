#pragma once

#include <QString>
#include <memory>

#include "core/modal/modal_args.h"
#include "core/signals/download_progress_signal.h"

namespace oblanto {

/// What the download dialog shows. Its `text` is the title, as HTML.
struct DownloadModalArgs : ModalArgs {
    /// The texts of its actions.
    static constexpr const char* kClose = "Close";
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kRestart = "Restart";

    using ModalArgs::ModalArgs;

    /// The issue whose cover it shows.
    QString publicationKey;
    std::shared_ptr<DownloadProgressSignal> progressSignal;
};

}  // namespace oblanto
