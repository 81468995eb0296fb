/*
 * Declares the one place where bundle files and their page texts are kept together. A download
 * takes its path from `newDownloadFile`, is checked by `openDownload` and enters the collection
 * through `installDownload`, in that order; `createBundle` writes and moves bytes already in
 * memory in a single call.
 */
#pragma once

#include <QHash>
#include <memory>

#include "core/repository/bundle/i_bundle_repository.h"
#include "foundation/async/async_progress_relay.h"
#include "foundation/async/async_runner.h"
#include "foundation/data/sql_runner.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Keeps the bundles as "bundles/<key>.qv", and running downloads in "downloads". There is one for the app.
class BundleRepository : public Owner, public IBundleRepository {
public:
    // Creates the directory for bundles; a failure does not show here but in the first operation
    // that needs it.
    explicit BundleRepository(std::shared_ptr<SQLRunner> sqlRunner);

    IPromise<InventoryItems> getInventory() override;
    QString createBundle(const QString& key, const QByteArray& bytes) override;
    IPromise<OpenedBundle> getBundleByKey(const QString& key) override;
    IPromise<> parseBundleAndUpdateInventory(const std::vector<OpenedBundle>& bundles) override;
    [[nodiscard]] bool hasRoomFor(quint32 length) const override;
    IPromise<InventoryItems> makeRoomFor(quint32 length) override;
    bool deleteBundle(const QString& key) override;
    [[nodiscard]] bool checkBundleExists(const QString& key) const override;
    [[nodiscard]] QString resolveBundleFile(const QString& key) const override;
    [[nodiscard]] Signal<int, int>& parseBundleProgress() override { return progress_.progressSignal(); }

    [[nodiscard]] QString newDownloadFile() override;
    IPromise<OpenedBundle> openDownload(const QString& file) override;
    IPromise<> installDownload(const QString& file, const QString& key) override;
    void removeUnfinishedDownloads() override;

private:
    /// A bundle whose metadata has been read, with the issue key that it gives.
    struct KeyedBundle {
        // Taken from the metadata, not from the file name. The page rows are stored under it.
        QString key;
        OpenedBundle bundle;
    };

    IPromise<OpenedBundle> open(const QString& file);
    IPromise<> importPages(const std::vector<KeyedBundle>& bundles);
    IPromise<InventoryItems> importFiles(const QStringList& files);
    // Appends to `imported`, which the steps of one import share.
    IPromise<> importFile(const QString& file, const std::shared_ptr<InventoryItems>& imported);
    /// `position` and `count` are reported as the progress of the import.
    IPromise<> insertPage(const QString& key, const XmlElement& page, const QHash<int, int>& pagePositions,
                          int position, int count);

    const QString directory_;
    const QString downloadsDirectory_;
    std::shared_ptr<SQLRunner> sqlRunner_;
    // Lists the directory and opens bundles. Installing runs on another worker, so that a slow
    // sync does not hold up reading.
    AsyncRunner fileRunner_;
    AsyncProgressRelay progress_;
    // Raised before use, so 0 is never part of a name.
    int downloadCount_ = 0;
};

}  // namespace oblanto
