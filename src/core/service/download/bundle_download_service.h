#pragma once

#include <memory>

#include "core/model/device/device_token.h"
#include "core/repository/bundle/i_bundle_repository.h"
#include "core/repository/inventory/i_inventory_repository.h"
#include "core/repository/inventory/inventory_locks.h"
#include "core/service/download/i_bundle_download_service.h"
#include "foundation/async/deferred_dispatcher.h"
#include "foundation/net/file_downloader.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Streams a bundle into a file of its own and checks it. Only then does it replace the file, mark
/// the issue as downloaded and import its page texts.
class BundleDownloadService : public Owner, public IBundleDownloadService {
public:
    BundleDownloadService(std::shared_ptr<DeviceToken> token, std::shared_ptr<IBundleRepository> bundleRepo,
                          std::shared_ptr<IInventoryRepository> inventoryRepo,
                          std::shared_ptr<InventoryLocks> locks);

    void abort() override;
    IPromise<DownloadBundleResult> download(const QString& key) override;

    [[nodiscard]] const std::shared_ptr<DownloadProgressSignal>& progress() const override {
        return progress_;
    }
    void setProgress(std::shared_ptr<DownloadProgressSignal> progress) override {
        progress_ = std::move(progress);
    }

private:
    IPromise<> transfer();
    IPromise<> store(const OpenedBundle& bundle);
    IPromise<> install(InventoryItem row, const OpenedBundle& bundle);
    IPromise<> importPages(const OpenedBundle& bundle);
    void succeed();
    void fail(const Fault& fault);
    void report(double fraction, bool done = false);

    std::shared_ptr<DeviceToken> token_;
    std::shared_ptr<IBundleRepository> bundleRepo_;
    std::shared_ptr<IInventoryRepository> inventoryRepo_;
    std::shared_ptr<InventoryLocks> locks_;
    std::shared_ptr<DownloadProgressSignal> progress_;

    QString key_;
    QString file_;
    double reported_ = 0;
    /// The transfer has completed, and the download has not settled yet.
    bool finishing_ = false;
    FileDownloader downloader_;
    DeferredDispatcher<> transfer_;
    Deferred<DownloadBundleResult> result_;
    ScopedConnection importProgress_;
};

}  // namespace oblanto
