/*
 * Imports bundle files into an inventory list and a table of page texts, and takes in new files by
 * writing them elsewhere and moving them into place. At the start, `getInventory` lists the
 * directory and sends each file through `importFile`, which opens it, reads its metadata and
 * queues its page rows; a freshly installed bundle enters through `parseBundleAndUpdateInventory`
 * and shares `importPages` with it. Callbacks that use the repository are wrapped in `whileAlive`,
 * as they run after the call that made them has returned.
 */
#include "core/repository/bundle/bundle_repository.h"

#include <QDir>
#include <QFileInfo>

#include "core/model/bundle/bundle_parser.h"
#include "core/model/inventory/issue_key.h"
#include "core/repository/sql.h"
#include "foundation/async/directory_listing_runnable.h"
#include "foundation/async/short_circuit_deferred.h"
#include "foundation/async/worker_promise.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/number_utils.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/file.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

/// Waiting for a whole bundle to reach the medium takes seconds, during which the file worker must go on
/// reading pages.
struct InstallWorker : Worker {};

/// Throws an Error if the metadata cannot be read.
InventoryItem itemOf(const ReadBundleDataRunnable& bundle) {
    InventoryItem item = BundleParser::parseMetaData(bundle.metaData);
    // The size is that of the file itself and replaces whatever the parser left in the field.
    item.bundlesize = static_cast<quint32>(bundle.fileSize);
    return item;
}

/// The fault of a bundle whose metadata cannot be read.
Fault unreadable(const Error& error, const OpenedBundle& bundle) {
    return Fault(error).append(bundle);
}

IPromise<OpenedBundle> withReadableMetaData(const OpenedBundle& bundle) {
    try {
        // The item is thrown away; what counts is whether making it throws. This turns a bundle
        // that opens but has unusable metadata into a rejection.
        std::ignore = itemOf(*bundle);
        return Promise::resolved(bundle);
    } catch (const Error& error) {
        return Promise::rejected<OpenedBundle>(unreadable(error, bundle));
    }
}

}  // namespace

BundleRepository::BundleRepository(std::shared_ptr<SQLRunner> sqlRunner)
    : directory_(storagePath("bundles")),
      downloadsDirectory_(storagePath("downloads")),
      sqlRunner_(std::move(sqlRunner)) {
    // If this fails, so does whatever needs the directory, and reports it.
    QDir().mkpath(directory_);
}

IPromise<InventoryItems> BundleRepository::getInventory() {
    const auto listing = std::make_shared<DirectoryListingRunnable>(directory_);
    return fileRunner_.execute(listing).pipeInto(
        whileAlive([this, listing] { return importFiles(listing->files()); }));
}

QString BundleRepository::createBundle(const QString& key, const QByteArray& bytes) {
    // The bytes go to a file of their own first, so a write that fails leaves an existing bundle
    // of this key untouched.
    const QString staged = newDownloadFile();
    writeFile(staged, bytes);
    moveFile(staged, resolveBundleFile(key));
    return resolveBundleFile(key);
}

IPromise<OpenedBundle> BundleRepository::getBundleByKey(const QString& key) {
    return open(resolveBundleFile(key));
}

IPromise<> BundleRepository::parseBundleAndUpdateInventory(const std::vector<OpenedBundle>& bundles) {
    std::vector<KeyedBundle> keyed;
    for (const OpenedBundle& bundle : bundles) {
        if (!bundle) {
            // Null entries are skipped and do not fail the batch.
            continue;
        }
        try {
            keyed.push_back({itemOf(*bundle).key, bundle});
        } catch (const Error& error) {
            // Rows are touched only after this loop, so one unreadable bundle rejects the whole
            // batch before any page text is deleted.
            return Promise::rejected(unreadable(error, bundle));
        }
    }
    return importPages(keyed);
}

IPromise<> BundleRepository::importPages(const std::vector<KeyedBundle>& bundles) {
    const Deferred<> imported;
    std::optional<IPromise<>> lastInsertion;
    for (const auto& [key, bundle] : bundles) {
        // Queued ahead of the inserts below, so a repeated import replaces the rows of this key
        // and does not add to them.
        sqlRunner_->execute(SQLRunnable<>::create(SQL::texts().PAGES_DELETE_BY_KEY, {{"@key", key}}));
        const QHash<int, int> pagePositions = BundleParser::pagePositions(bundle->contentData);
        const std::vector<XmlElement> pages = bundle->searchData.children("page");
        for (int position = 0, count = static_cast<int>(pages.size()); position < count; ++position) {
            // Each round overwrites the previous promise, but every row keeps its own failure
            // handler, so a failure in the middle also resolves the import.
            lastInsertion =
                insertPage(key, pages[position], pagePositions, position, count).fails([imported] {
                    imported.resolve();
                });
        }
    }
    if (!lastInsertion) {
        // Without a single page, no handler would ever resolve `imported`. This happens for an
        // empty list and for bundles whose search data has no pages; their deletions are queued
        // but not waited for.
        return ShortCircuitDeferred<>().resolve();
    }
    // The queue keeps the order, so all rows are stored when the last one is.
    lastInsertion->fullfills([imported] { imported.resolve(); });
    return imported.promise();
}

bool BundleRepository::hasRoomFor(quint32 length) const {
    // The length is widened before it is doubled: 3,000,000,000 bytes need 6,000,000,000, which a
    // quint32 cannot hold.
    return freeStorageSpace() >= 2 * qint64{length};
}

IPromise<InventoryItems> BundleRepository::makeRoomFor(quint32 length) {
    return sqlRunner_->execute(SQLRunnable<InventoryItem>::create(SQL::texts().INVENTORY_SELECT_OLDEST))
        .pipeInto(whileAlive([this, length](const SQLRunnablePtr<InventoryItem>& query) {
            InventoryItems oldest = query->outcome->data;
            for (InventoryItem& item : oldest) {
                // Space is measured again before each deletion, so the loop spares the remaining
                // files once there is room. With 150 MB free and a length of 100 MB, deleting a
                // first file of 60 MB is enough. An item whose file cannot be deleted keeps its
                // mark, and the next one is tried.
                if (!hasRoomFor(length) && deleteBundle(item.key)) {
                    item.markNotDownloaded();
                }
            }
            return Promise::resolved(std::move(oldest));
        }));
}

bool BundleRepository::deleteBundle(const QString& key) {
    const QString file = resolveBundleFile(key);
    // `remove` also returns false for a file that was never there, which counts as success here.
    return QFile::remove(file) || !QFile::exists(file);
}

bool BundleRepository::checkBundleExists(const QString& key) const {
    const QFileInfo file(resolveBundleFile(key));
    return file.isFile() && file.size() > 0;
}

QString BundleRepository::resolveBundleFile(const QString& key) const {
    // Writing, opening, checking and deleting by key all take their path from here, so a change to
    // the naming would leave existing files unfound under their keys.
    return directory_ + '/' + keyInFileName(key) + ".qv";
}

QString BundleRepository::newDownloadFile() {
    // The count starts afresh in each run, so names recur: the first is "1.part" every time.
    // Leftovers must therefore be removed before the first call.
    return downloadsDirectory_ + '/' + QString::number(++downloadCount_) + ".part";
}

IPromise<OpenedBundle> BundleRepository::openDownload(const QString& file) {
    return open(file).pipeInto(withReadableMetaData);
}

IPromise<> BundleRepository::installDownload(const QString& file, const QString& key) {
    // The target is worked out before the work is handed over, so the worker gets two plain paths
    // and does not touch the repository.
    return runOn(runLocal<InstallWorker>(), lifetime_, [file, target = resolveBundleFile(key)] {
        // Otherwise a power cut could leave the new name on a file whose bytes were never written.
        File(file, File::Mode::Update).sync();
        moveFile(file, target);
    });
}

void BundleRepository::removeUnfinishedDownloads() {
    QDir(downloadsDirectory_).removeRecursively();
}

IPromise<OpenedBundle> BundleRepository::open(const QString& file) {
    return fileRunner_.execute(std::make_shared<ReadBundleDataRunnable>(file));
}

// One file after another, so that only one bundle's documents are in memory.
IPromise<InventoryItems> BundleRepository::importFiles(const QStringList& files) {
    // Shared with the steps below, which run after this function has returned.
    const auto imported = std::make_shared<InventoryItems>();
    // The chain starts out resolved, so an empty directory gives an empty list.
    IPromise<> done = Promise::resolved();
    for (const QString& file : files) {
        if (!QFileInfo(file).isDir()) {
            done = std::move(done).pipeInto(
                whileAlive([this, file, imported] { return importFile(file, imported); }));
        }
    }
    return done.pipeInto([imported] { return Promise::resolved(*imported); });
}

/// Resolves whether or not the file could be read.
IPromise<> BundleRepository::importFile(const QString& file,
                                        const std::shared_ptr<InventoryItems>& imported) {
    // A deferred of its own hides the outcome of the file: a rejection passed on to the chain in
    // `importFiles` would keep the later files from being imported.
    const Deferred<> done;
    open(file)
        .pipeInto(whileAlive([this, imported](const OpenedBundle& bundle) {
            try {
                // If `itemOf` throws, nothing is appended, so `back()` below is the item of this
                // very file.
                imported->push_back(itemOf(*bundle));
            } catch (const Error& error) {
                return Promise::rejected(unreadable(error, bundle));
            }
            return importPages({{imported->back().key, bundle}});
        }))
        .fails(whileAlive([this, file](const Fault& fault) {
            Logger::log(this, "Failed to read bundle " + QFileInfo(file).fileName() + ": " + fault.toString(),
                        Logger::levels.warning);
        }))
        .thenFinally([done] { done.resolve(); });
    return done.promise();
}

IPromise<> BundleRepository::insertPage(const QString& key, const XmlElement& page,
                                        const QHash<int, int>& pagePositions, int position, int count) {
    // A hit is shown, and opened, at its page's place in the issue, which the page's index need not be. A
    // page that content.xml lacks keeps its index.
    const int index = NumberUtils::toInt32(page.attribute("index"));
    // If `pagePositions` maps index 12 to 3, the row is stored with 3; an index of 40 that it
    // lacks is stored as 40.
    return sqlRunner_
        ->execute(SQLRunnable<>::create(SQL::texts().PAGES_INSERT_PAGE,
                                        {{"@key", key},
                                         {"@file", page.attribute("contentfile")},
                                         {"@pageindex", pagePositions.value(index, index)},
                                         {"@text", page.child("text").text()}}))
        .fails(whileAlive([this](const Fault& fault) {
            progress_.dispatchAsync(1, 1);
            Logger::log(this, "Failed to insert search data: " + fault.toString(), Logger::levels.warning);
        }))
        .pipeInto(whileAlive([this, position, count] {
            // Positions count from zero, so a bundle of 20 pages reports (0, 20) up to (19, 20).
            progress_.dispatchAsync(position, count);
            return Promise::resolved();
        }));
}

}  // namespace oblanto
