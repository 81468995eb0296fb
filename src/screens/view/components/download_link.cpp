/*
 * Joins a cell to its download through `progress_`, which the cell listens to and which the
 * receiver of the request gets through the link.
 */
#include "screens/view/components/download_link.h"

#include "core/controller/publication/download_bundle_command.h"

namespace oblanto {

DownloadLink::DownloadLink(RequestPublicationArgs issue, std::shared_ptr<Signal<>> refresh,
                           std::shared_ptr<RequestPublicationSignal> requestPublicationSignal)
    : issue_(std::move(issue)),
      refresh_(std::move(refresh)),
      requestPublicationSignal_(std::move(requestPublicationSignal)) {}

void DownloadLink::follow(Lifetime& lifetime, const std::function<void(double, bool)>& onProgress) {
    progress_->add(lifetime, onProgress);
    // A download that is already running may have been started through another link, so its own
    // signal is followed too.
    if (const auto running = DownloadBundleCommand::getCommandFor(issue_.key)) {
        running->ProgressSignal()->add(lifetime, onProgress);
    }
}

void DownloadLink::open() {
    requestPublicationSignal_->dispatch(issue_, sharedOf(this));
}

}  // namespace oblanto
