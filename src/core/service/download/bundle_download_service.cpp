/*
 * Downloads an issue's bundle and installs it: transfer, opening, moving the file into place,
 * updating the row, importing the page texts. The steps form one chain that ends in `succeed` or
 * `fail`, which settle the promise given to the caller. Until the transfer is done the download
 * can be aborted; from then on `finishing_` shields it. The lock for changes is taken only after
 * the transfer, so nobody waits on the network because of it.
 */
#include "core/service/download/bundle_download_service.h"

#include <QFile>
#include <algorithm>

#include "core/app/app_config.h"
#include "core/net/backend_request.h"
#include "core/repository/inventory/unsynchronized_change.h"
#include "foundation/async/short_circuit_deferred.h"
#include "platform/xml/xml_writer.h"

namespace oblanto {
namespace {

/// Of the whole progress; the page texts have the rest.
constexpr double kTransferShare = 0.75;

// A total that is unknown or zero counts as no progress, which also avoids a division by zero. 50
// of 200 gives 0.25, and 250 of 200 is held at 1.
double fractionOf(qint64 done, qint64 total) {
    return total > 0 ? std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0) : 0.0;
}

}  // namespace

BundleDownloadService::BundleDownloadService(std::shared_ptr<DeviceToken> token,
                                             std::shared_ptr<IBundleRepository> bundleRepo,
                                             std::shared_ptr<IInventoryRepository> inventoryRepo,
                                             std::shared_ptr<InventoryLocks> locks)
    : token_(std::move(token)),
      bundleRepo_(std::move(bundleRepo)),
      inventoryRepo_(std::move(inventoryRepo)),
      locks_(std::move(locks)) {
    downloader_.progress().add(lifetime_, [this](const ProgressEvent& event) {
        // Half of the bytes therefore shows as 0.375 of the whole.
        report(fractionOf(event.bytesLoaded, event.bytesTotal) * kTransferShare);
    });
}

// Once the bundle is being installed this does nothing, as stopping midway would leave file, row
// and page texts out of step.
void BundleDownloadService::abort() {
    if (!finishing_) {
        downloader_.abort();
        transfer_ = {};
        result_ = {};
    }
}

IPromise<DownloadBundleResult> BundleDownloadService::download(const QString& key) {
    // While an issue is being installed, a further call joins it and gets its promise; the `key`
    // passed in is not looked at.
    if (finishing_) {
        return result_.promise();
    }
    abort();
    key_ = key;
    file_ = bundleRepo_->newDownloadFile();
    // Has to start again at 0, because `report` only lets the value rise.
    reported_ = 0;
    transfer()
        .pipeInto(keepAlive([this] {
            // Set before the bundle is opened, so that neither `abort` nor a new download can take
            // the file away from the steps that follow.
            finishing_ = true;
            return bundleRepo_->openDownload(file_);
        }))
        .pipeInto(keepAlive([this](const OpenedBundle& bundle) {
            return locks_->changes.run(keepAlive([this, bundle] { return store(bundle); }));
        }))
        .pipeInto(keepAlive([this] {
            report(1, true);
            return ShortCircuitDeferred<>().resolve();
        }))
        .fullfills(keepAlive([this] { succeed(); }))
        .fails(keepAlive([this](const Fault& fault) { fail(fault); }));
    return result_.promise();
}

IPromise<> BundleDownloadService::transfer() {
    const AppConfig& config = AppConfig::current();
    const QByteArray body = writeXmlElement("data", {{"device", token_->deviceKey}, {"pub", key_}});
    // The outcomes are connected before the download starts, so that an early signal is not
    // missed.
    transfer_.resolveOn(downloader_.complete())
        .rejectOn(downloader_.ioError())
        .rejectOn(downloader_.securityError())
        .rejectAfter(config.downloadBundleTimeout);
    try {
        downloader_.download(PublishingRequest::post(config.bundleDownloadServiceUri, body), file_);
    } catch (const IOError& error) {
        // An error thrown at the start becomes a rejection, so that it reaches `fail` like the
        // later ones.
        transfer_.rejectIf(true, error.message(), [error] { return error; });
    }
    return transfer_.promise();
}

IPromise<> BundleDownloadService::store(const OpenedBundle& bundle) {
    // Read under the lock, so that the row written back later is not older than another use case's
    // change.
    return inventoryRepo_->getItemByKey(key_).pipeInto(
        keepAlive([this, bundle](const std::optional<InventoryItem>& row) {
            return row ? install(*row, bundle)
                       : Promise::rejected(Error("The issue is not in the inventory"));
        }));
}

// The file, the row and the page texts cannot change in one step.
IPromise<> BundleDownloadService::install(InventoryItem row, const OpenedBundle& bundle) {
    row.status = InventoryItemStatus::DOWNLOADED;
    // The row is updated after the file is in place, so a failed installation does not mark the
    // issue as downloaded.
    return changeUnsynchronized(inventoryRepo_, [this, row, bundle] {
        return bundleRepo_->installDownload(file_, key_)
            .pipeInto(keepAlive([this, row] { return inventoryRepo_->updateItem(row); }))
            .pipeInto(keepAlive([this, bundle] { return importPages(bundle); }));
    });
}

IPromise<> BundleDownloadService::importPages(const OpenedBundle& bundle) {
    importProgress_ = bundleRepo_->parseBundleProgress().add(lifetime_, [this](int position, int count) {
        // With 10 of 40 pages done this is 0.75 + 0.25 * 0.25 = 0.8125.
        report(kTransferShare + fractionOf(position, count) * (1 - kTransferShare));
    });
    return bundleRepo_->parseBundleAndUpdateInventory({bundle}).thenFinally(
        keepAlive([this] { importProgress_.disconnect(); }));
}

void BundleDownloadService::succeed() {
    finishing_ = false;
    // The flag is cleared and the dispatcher swapped for a fresh one before resolving, so that a
    // handler may start the next download at once.
    std::exchange(result_, {}).resolve({bundleRepo_->resolveBundleFile(key_)});
}

void BundleDownloadService::fail(const Fault& fault) {
    finishing_ = false;
    // The transfer is stopped before its file is removed, as after a timeout it may still be
    // writing.
    downloader_.abort();
    QFile::remove(file_);
    std::exchange(result_, {}).reject(fault);
}

void BundleDownloadService::report(double fraction, bool done) {
    // Keeps the progress from going back when a later event carries a smaller fraction, such as 0
    // for an unknown total.
    reported_ = std::max(reported_, fraction);
    if (const auto progress = progress_) {
        progress->dispatch(double{reported_}, done);
    }
}

}  // namespace oblanto
