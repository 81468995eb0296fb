/*
 * Runs the SQL texts of the catalogue through the runner and turns what comes back into items or a
 * plain success. Reads pass through `select`, and most writes through `write`; only
 * `replaceAllItems` asks for a transaction. Apart from the rows, the time of the last
 * synchronisation lives in a file with a copy in memory, and the three methods that handle it have
 * to keep the two in step. None of the methods takes a lock, so a caller that reads in order to
 * write has to hold one itself.
 */
#include "core/repository/inventory/inventory_repository.h"

#include <QFile>

#include "core/repository/sql.h"
#include "foundation/filesystem/file_utils.h"
#include "foundation/utils/date_utils.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

QString lastSyncFile() {
    return storagePath("lastSync");
}

// A null string is bound as an empty `SqlValue`, while a string that is empty but not null is
// bound as text.
SqlValue textOrNull(const QString& text) {
    return text.isNull() ? SqlValue() : SqlValue(text);
}

// Inserts, updates and deletes all bind this same set, by name. A parameter renamed here has to be
// renamed in those SQL texts too.
SqlParameters columnsOf(const InventoryItem& item) {
    return {{QStringLiteral("@key"), item.key},
            {QStringLiteral("@title"), textOrNull(item.title)},
            {QStringLiteral("@issue"), item.issue},
            {QStringLiteral("@year"), item.year},
            {QStringLiteral("@date"), item.date},
            {QStringLiteral("@status"), item.status},
            {QStringLiteral("@modified"), item.modified},
            {QStringLiteral("@remotestatus"), item.remotestatus},
            {QStringLiteral("@bundlesize"), item.bundlesize},
            {QStringLiteral("@documentpath"), textOrNull(item.documentpath)},
            {QStringLiteral("@documenttitle"), textOrNull(item.documenttitle)}};
}

/// The statement `text` once for each item.
SQLRunner::Batch forEach(const InventoryItems& items, const QString& text) {
    // An empty list of items gives an empty batch, which is still handed to the runner.
    SQLRunner::Batch batch;
    batch.reserve(items.size());
    for (const InventoryItem& item : items) {
        batch.push_back(SQLRunnable<>::create(text, columnsOf(item)));
    }
    return batch;
}

// Drops the batch's result, so that the caller learns only whether it succeeded.
IPromise<> withoutValue(const SQLRunner::BatchPromise& batch) {
    return batch.pipeInto([] { return Promise::resolved(); });
}

}  // namespace

IPromise<InventoryItems> InventoryRepository::getItems(bool onlyLocal, const std::optional<QDateTime>& start,
                                                       const std::optional<QDateTime>& end) {
    // One condition is enough for the filtered text. With only `start` given, for example, `@end`
    // is bound as an empty optional and `@onlyLocal` as false.
    if (!onlyLocal && !start && !end) {
        return select(SQL::texts().INVENTORY_SELECT_ALL);
    }
    return select(SQL::texts().INVENTORY_SELECT_FILTERED,
                  {{"@onlyLocal", onlyLocal}, {"@start", start}, {"@end", end}});
}

IPromise<InventoryItems> InventoryRepository::getLatestItems() {
    return select(SQL::texts().INVENTORY_SELECT_LATEST);
}

IPromise<std::optional<InventoryItem>> InventoryRepository::getItemByKey(const QString& key) {
    return select(SQL::texts().INVENTORY_SELECT_ITEM_BY_KEY, {{"@key", key}})
        .pipeInto([](const InventoryItems& items) {
            // An unknown key is no failure: it resolves to an empty optional. If there were
            // several rows, the first would count.
            return Promise::resolved(items.empty() ? std::nullopt : std::optional(items.front()));
        });
}

IPromise<> InventoryRepository::addItems(const InventoryItems& items) {
    return write(forEach(items, SQL::texts().INVENTORY_INSERT_ITEM));
}

IPromise<> InventoryRepository::removeItems(const InventoryItems& items) {
    return write(forEach(items, SQL::texts().INVENTORY_DELETE_ITEM));
}

IPromise<> InventoryRepository::removeAllItems() {
    return write({SQLRunnable<>::create(SQL::texts().INVENTORY_DELETE_ALL),
                  SQLRunnable<>::create(SQL::texts().PAGES_DELETE_ALL)});
}

IPromise<> InventoryRepository::removePagesByKey(const QString& inventoryKey) {
    return write({SQLRunnable<>::create(SQL::texts().PAGES_DELETE_BY_KEY, {{"@key", inventoryKey}})});
}

IPromise<> InventoryRepository::updateItems(const InventoryItems& items) {
    return write(forEach(items, SQL::texts().INVENTORY_UPDATE_ITEM));
}

// For two items the transaction holds four statements: delete the rows, insert, insert, delete the
// stale pages. The deletion has to come first, or it would hit the new rows, and the pages come
// last, when the new rows are in place. As one transaction, a failure on the way leaves the old
// inventory standing.
IPromise<> InventoryRepository::replaceAllItems(const InventoryItems& items) {
    SQLRunner::Batch batch = forEach(items, SQL::texts().INVENTORY_INSERT_ITEM);
    batch.insert(batch.begin(), SQLRunnable<>::create(SQL::texts().INVENTORY_DELETE_ROWS));
    batch.push_back(SQLRunnable<>::create(SQL::texts().PAGES_DELETE_STALE));
    return withoutValue(runner_->executeTransaction(std::move(batch)));
}

// The file is read only while there is no time in memory. An `Error` from reading or parsing it
// counts as having no time, and as nothing is remembered then, the next call tries again.
std::optional<QDateTime> InventoryRepository::lastSyncAt() {
    if (!lastSyncAt_ && QFile::exists(lastSyncFile())) {
        try {
            lastSyncAt_ = DateUtils::parseIsoDateString(FileUtils::readUtfBytes(lastSyncFile()));
        } catch (const Error&) {
            return std::nullopt;
        }
    }
    return lastSyncAt_;
}

void InventoryRepository::setLastSyncAt(const std::optional<QDateTime>& time) {
    // After `takeLastSyncAt` the memory is empty, so putting back the very same time differs from
    // it and writes the file again. Setting a time that is already in memory leaves the file
    // alone.
    if (time && time != lastSyncAt_) {
        FileUtils::writeUtfBytes(lastSyncFile(), DateUtils::formatIsoDateString(time));
    }
    lastSyncAt_ = time;
}

// The time is read before both copies go. Clearing only the memory would not do, as `lastSyncAt`
// would load the time from the file again.
std::optional<QDateTime> InventoryRepository::takeLastSyncAt() {
    std::optional<QDateTime> time = lastSyncAt();
    lastSyncAt_.reset();
    QFile::remove(lastSyncFile());
    return time;
}

IPromise<InventoryItems> InventoryRepository::select(const QString& text, SqlParameters parameters) {
    return runner_->execute(SQLRunnable<InventoryItem>::create(text, std::move(parameters)))
        .pipeInto([](const SQLRunnablePtr<InventoryItem>& query) {
            return Promise::resolved(std::move(query->outcome->data));
        });
}

IPromise<> InventoryRepository::write(SQLRunner::Batch batch) {
    return withoutValue(runner_->executeBatch(std::move(batch)));
}

}  // namespace oblanto
