#pragma once

#include <functional>
#include <memory>

#include "core/signals/i_download_status_reciever.h"
#include "core/signals/publication_signals.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// How a list cell opens its issue and follows the download that this may take.
///
/// A download holds the link and not the cell, so a cell that its list drops is freed at once.
class DownloadLink : public Owner, public IDownloadStatusReciever {
public:
    /// `refresh` reloads the cell's list.
    DownloadLink(RequestPublicationArgs issue, std::shared_ptr<Signal<>> refresh,
                 std::shared_ptr<RequestPublicationSignal> requestPublicationSignal);

    /// Hears of the downloads that this link starts, and of the one that is running for the issue now.
    void follow(Lifetime& lifetime, const std::function<void(double fraction, bool done)>& onProgress);

    void open();

    [[nodiscard]] std::shared_ptr<DownloadProgressSignal> downloadProgressSignal() override {
        return progress_;
    }
    [[nodiscard]] std::shared_ptr<Signal<>> refreshList() override { return refresh_; }

private:
    RequestPublicationArgs issue_;
    std::shared_ptr<Signal<>> refresh_;
    std::shared_ptr<RequestPublicationSignal> requestPublicationSignal_;
    std::shared_ptr<DownloadProgressSignal> progress_ = std::make_shared<DownloadProgressSignal>();
};

}  // namespace oblanto
