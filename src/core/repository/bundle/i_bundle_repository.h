#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "core/model/bundle/read_bundle_data_runnable.h"
#include "core/model/inventory/inventory_item.h"
#include "foundation/async/promise.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// A bundle file that has opened: what a `Bundle` is built from.
using OpenedBundle = std::shared_ptr<ReadBundleDataRunnable>;

/// The issues' bundle files in the directory "bundles", and their page texts in the table Pages. Files are
/// opened one at a time, in the order asked for. No key names a file outside the directory.
class IBundleRepository {
public:
    virtual ~IBundleRepository() = default;

    /// Imports every bundle on the device, and resolves with an item for each, made from its metadata and the
    /// size of its file. A file that cannot be read is logged and left out.
    virtual IPromise<InventoryItems> getInventory() = 0;

    /// Creates or replaces the file at once, and returns its path. Throws an IOError.
    virtual QString createBundle(const QString& key, const QByteArray& bytes) = 0;

    /// Opens the file. Rejects with the fault, followed by the runnable.
    virtual IPromise<OpenedBundle> getBundleByKey(const QString& key) = 0;

    /// Stores the bundles' page texts in place of their earlier ones. A row that cannot be stored is logged,
    /// and resolves the promise at once; metadata that cannot be read rejects it.
    virtual IPromise<> parseBundleAndUpdateInventory(const std::vector<OpenedBundle>& bundles) = 0;

    /// Whether twice `length` bytes are free.
    [[nodiscard]] virtual bool hasRoomFor(quint32 length) const = 0;

    /// Deletes files of the ten longest unchanged issues until there is room. Resolves with the ten, the
    /// deleted ones marked as not downloaded; it writes nothing to the inventory.
    virtual IPromise<InventoryItems> makeRoomFor(quint32 length) = 0;

    /// True if the issue has no file afterwards.
    virtual bool deleteBundle(const QString& key) = 0;

    /// Whether the issue has a file that is not empty.
    [[nodiscard]] virtual bool checkBundleExists(const QString& key) const = 0;

    /// The path of the file, whether or not it exists.
    [[nodiscard]] virtual QString resolveBundleFile(const QString& key) const = 0;

    /// The position of each stored page and its bundle's page count, a frame later; (1, 1) for a failed one.
    [[nodiscard]] virtual Signal<int, int>& parseBundleProgress() = 0;

    // A download is written to a file of its own outside "bundles", and moves in only when it is sound.

    /// A path that no other download of this run uses.
    [[nodiscard]] virtual QString newDownloadFile() = 0;
    /// Opens a finished download, and rejects unless it is a bundle with readable metadata.
    virtual IPromise<OpenedBundle> openDownload(const QString& file) = 0;
    /// Makes a download the file, in one step.
    virtual IPromise<> installDownload(const QString& file, const QString& key) = 0;
    /// Removes what the downloads of earlier runs left behind. None of this run may have started.
    virtual void removeUnfinishedDownloads() = 0;
};

}  // namespace oblanto
