#pragma once

#include <memory>

#include "core/signals/publication_signals.h"
#include "simulator/driver/app_driver.h"

namespace oblanto {

/// Asks for issues as a list's cells do, whichever screen is up and wherever it is scrolled to.
class Errands {
public:
    explicit Errands(sim::AppDriver& app) : app_(app) {}

    /// Opens the issue, after downloading or updating it if need be. It doesn't wait.
    void request(const QString& key) {
        app_.get<RequestPublicationSignal>()->dispatch({key}, std::make_shared<Receiver>());
    }

    /// Deletes the issues, and waits until that is over.
    void remove(const QStringList& keys) {
        const auto receiver = std::make_shared<Receiver>();
        bool done = false;
        Lifetime waiting;
        receiver->deleteDone().add(waiting, [&] { done = true; });
        app_.get<DeleteBundlesSignal>()->dispatch({keys}, receiver);
        app_.await("the deletion", [&] { return done; });
    }

private:
    struct Receiver final : IDownloadStatusReciever, IDeleteDoneReciever {
        std::shared_ptr<DownloadProgressSignal> downloadProgressSignal() override { return progress; }
        std::shared_ptr<Signal<>> refreshList() override { return nullptr; }
        Signal<>& deleteDone() override { return deleted; }

        std::shared_ptr<DownloadProgressSignal> progress = std::make_shared<DownloadProgressSignal>();
        Signal<> deleted;
    };

    sim::AppDriver& app_;
};

}  // namespace oblanto
