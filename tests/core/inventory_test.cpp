/*
 * Prepares a registered, online device with a database and turns the core's asynchronous calls
 * into plain values for the tests. Most helpers wait for their promise through valueOf(), so the
 * next line of a test sees the finished result.
 */
#include "core/inventory_test.h"

#include <QDir>

#include "core/service/download/i_bundle_download_service.h"
#include "core/service/sync/inventory_synchronizer.h"
#include "core/signals/setup_database_signal.h"

namespace oblanto {

InventoryTest::InventoryTest() {
    setUpDatabase();
    registerDevice();
}

// The device isn't registered again, as its key is in the storage; the database and the connection
// have to be set up for each run.
void InventoryTest::startAgain() {
    restart();
    setUpDatabase();
    setOnline(true);
}

// Hands back the promise, so a test can also look at a failure.
IPromise<> InventoryTest::startSync(bool full) {
    return get<InventorySynchronizer>()->sync(full);
}

// Goes straight to the service, so no dialog appears and no reader opens.
void InventoryTest::download(const QString& key) {
    valueOf(*this, get<IBundleDownloadService>()->download(key));
}

void InventoryTest::install(const publisher::Issue& issue) {
    backend().publish(issue);
    sync();
    download(issue.key);
}

QStringList InventoryTest::rows() {
    QStringList lines;
    for (const InventoryItem& item : valueOf(*this, inventory()->getItems())) {
        lines << item.key + ' ' + item.status + ' ' + item.remotestatus;
    }
    return lines;
}

QStringList InventoryTest::pageTexts(const QString& key) {
    QStringList texts;
    for (const SqlRow& row :
         sql("SELECT text FROM Pages WHERE inventorykey = @key ORDER BY pagenumber", {{"@key", key}})) {
        texts << row["text"].toText();
    }
    return texts;
}

QStringList InventoryTest::filesIn(const QString& directory) {
    // Hidden files are listed too, so leftovers of that kind don't go unnoticed. A missing
    // directory gives an empty list.
    return QDir(storageFile(directory)).entryList(QDir::Files | QDir::Hidden);
}

std::vector<SqlRow> InventoryTest::sql(const QString& text, const SqlParameters& parameters) {
    return valueOf(*this, get<SQLRunner>()->execute(SQLRunnable<>::create(text, parameters)))->outcome->data;
}

void InventoryTest::setUpDatabase() {
    get<SetupDatabaseSignal>()->dispatch();
    settle();
}

}  // namespace oblanto
