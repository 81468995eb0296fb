#pragma once

#include <QString>
#include <memory>

#include "core/signals/download_progress_signal.h"
#include "foundation/async/promise.h"
#include "foundation/interfaces/i_abortable.h"

namespace oblanto {

struct DownloadBundleResult {
    /// The bundle file.
    QString file;
};

/// Brings one issue at a time onto the device: its file, its status in the inventory and its page texts.
/// Until the new file has proved to be a bundle, the issue stays as it was.
class IBundleDownloadService : public IAbortable {
public:
    /// Abandons a download that is still in its transfer: its promise never settles. After that it is too
    /// late, and the download goes on.
    void abort() override = 0;

    /// Starts the download, in place of a transfer that is under way. While one that is past its transfer
    /// finishes, it starts nothing and returns that one's promise. It never settles inside this call.
    virtual IPromise<DownloadBundleResult> download(const QString& key) = 0;

    /// Where the download reports; may be null. The transfer fills 0 to 0.75 and the page texts the rest, and
    /// the last report is (1, true). Within one download the fraction never goes back.
    [[nodiscard]] virtual const std::shared_ptr<DownloadProgressSignal>& progress() const = 0;
    virtual void setProgress(std::shared_ptr<DownloadProgressSignal> progress) = 0;
};

}  // namespace oblanto
