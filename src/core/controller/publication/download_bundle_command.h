#pragma once

#include <memory>

#include "core/modal/download_modal_args.h"
#include "core/modal/i_modal_resolver.h"
#include "core/service/download/i_bundle_download_service.h"
#include "core/signals/publication_signals.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Runs one issue's download behind the download dialog, and opens the issue if the dialog is still up at
/// the end.
///
/// The command is registered under the key until the download succeeds or fails, also while it is
/// cancelled. So it outlives the cell and the screen that started it, and later cells can follow it.
class DownloadBundleCommand : public Owner {
public:
    DownloadBundleCommand(DownloadBundleArgs args, std::shared_ptr<IDownloadStatusReciever> receiver,
                          std::shared_ptr<IBundleDownloadService> service,
                          std::shared_ptr<IModalResolver> modal,
                          std::shared_ptr<RequestPublicationSignal> requestPublicationSignal);

    /// Registers the command, in place of any other for the issue.
    void postConstruct();

    /// The registered command, or null.
    [[nodiscard]] static std::shared_ptr<DownloadBundleCommand> getCommandFor(const QString& key);

    /// The signal of the receiver that started the download.
    [[nodiscard]] std::shared_ptr<DownloadProgressSignal> ProgressSignal() const { return progress_; }

    /// Starts the transfer, or starts it over, and shows the dialog.
    void execute();

private:
    [[nodiscard]] const QString& key() const { return args_.item.key; }
    [[nodiscard]] DownloadModalArgs dialogArgs();
    [[nodiscard]] bool dialogIsOpen() const;
    void startDownload();
    void succeed();
    void fail();
    void retire();
    void closeDialog();

    DownloadBundleArgs args_;
    std::shared_ptr<IDownloadStatusReciever> receiver_;
    std::shared_ptr<DownloadProgressSignal> progress_;
    std::shared_ptr<IBundleDownloadService> service_;
    std::shared_ptr<IModalResolver> modal_;
    std::shared_ptr<RequestPublicationSignal> requestPublicationSignal_;
    DialogHandle dialog_;
};

}  // namespace oblanto
