/*
 * Measures opening a bundle and synchronising a full list of issues. For opening, two bundles with
 * the same pages but different amounts of data are written and read in turn. For synchronising, a
 * publisher's real reply is fetched once and handed to the synchronizer by a recorded service, and
 * the floor parses the same reply and fills the same table with bare Qt and SQLite. That order
 * matters: the database and the reply have to be there before either side is timed.
 */
#include <QXmlStreamReader>
#include <memory>

#include <sqlite3.h>

#include "core/app/app_config.h"
#include "core/app/core_mappings.h"
#include "core/model/bundle/bundle.h"
#include "core/net/backend_request.h"
#include "core/repository/sql.h"
#include "core/service/service_base.h"
#include "core/service/sync/inventory_synchronizer.h"
#include "core/service/sync/sync_reply.h"
#include "core/signals/setup_database_signal.h"
#include "platform/net/http_loader.h"
#include "platform/storage/file_system.h"
#include "platform/xml/xml_writer.h"
#include "publisher/issues/bundle_writer.h"
#include "publisher/issues/test_issues.h"
#include "publisher/publisher.h"
#include "scenario.h"
#include "simulator/device/simulated_device.h"

namespace oblanto::bench {
namespace {

constexpr int kPages = 100;
constexpr int kIssues = 5000;

// Lets the device settle and then insists on an outcome. Without the check, an operation that
// failed early would be reported as a fast one.
template <class... Values>
void await(sim::SimulatedDevice& device, const IPromise<Values...>& promise) {
    device.settle();
    if (!promise.outcome()) {
        throw Error("The measured operation failed: " + printedForm(promise.fault()));
    }
}

QString writeBundleOf(int megabytes) {
    publisher::Issue issue = publisher::listedIssue(1);
    // The megabytes are shared out over the pages: 1 MB gives each page 10,000 bytes and 100 MB
    // gives 1,000,000. Page count and text stay the same, so the files differ only in the bulk of
    // their pages. The product is an int, which holds up to 2147 MB.
    issue.pages.assign(kPages, {.size = publisher::kTestPageSize,
                                .full = QByteArray(megabytes * 1'000'000 / kPages, 'x'),
                                .text = QString("Ord efter ord. ").repeated(100)});
    const QString file = storagePath(QString::number(megabytes) + ".qv");
    writeFile(file, publisher::writeBundle(issue));
    return file;
}

Rows measureOpening() {
    sim::SimulatedDevice device;
    const auto open = [&](const QString& file) {
        // Times reading the data from the file as well as building the bundle from it.
        return millisecondsOf([&] {
            const auto data = std::make_shared<ReadBundleDataRunnable>(file);
            await(device, data->execute());
            const Bundle bundle(*data);
        });
    };
    const QString smallFile = writeBundleOf(1);
    const QString largeFile = writeBundleOf(100);
    std::vector<double> small;
    std::vector<double> large;
    // Small and large take turns, so a slow spell of the machine falls on both.
    for (int run = 0; run < 51; ++run) {
        small.push_back(open(smallFile));
        large.push_back(open(largeFile));
    }
    return {{"Open 100 pages in 100 MB, against 1 MB", "ms", percentile(large, 0.5), percentile(small, 0.5),
             1.2}};
}

/// Has the reply at hand, which leaves the server and the network out of the measurement.
struct RecordedService : ServiceBase, IInventoryService {
    // Parses the reply anew at each call, which keeps the parsing in the measured time. Both
    // arguments are ignored.
    IPromise<SyncResult> synchronize(const QString&, const std::optional<QDateTime>&) override {
        return Promise::resolved(parseSyncReply(reply));
    }

    QByteArray reply;
};

QByteArray fetchFullList(sim::SimulatedDevice& device, publisher::Publisher& backend) {
    HttpLoader loader;
    loader.load(BackendRequest::post(AppConfig::current().fullSyncServiceUri,
                                     writeXmlElement("data", {{"devicekey", backend.registerDevice()}})));
    // Waits for the first data to be there. Giving up here keeps an empty list from being measured
    // as a quick synchronisation.
    if (!device.waitUntil([&] { return !loader.data().isEmpty(); })) {
        throw Error("The publisher sent no list");
    }
    return loader.data();
}

void parseBare(const QByteArray& document) {
    for (QXmlStreamReader reader(document); !reader.atEnd();) {
        reader.readNext();
    }
}

/// The app's statement on the app's table, prepared once, in one transaction.
void insertBare() {
    sqlite3* database = nullptr;
    sqlite3_open(qPrintable(storagePath("app.db")), &database);
    // The transaction opened here stays open until the COMMIT below. Emptying the table first
    // gives each run the same 5,000 rows to insert.
    sqlite3_exec(database, "PRAGMA synchronous=NORMAL; BEGIN; DELETE FROM Inventory", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, qPrintable(SQL::texts().INVENTORY_INSERT_ITEM), -1, &insert, nullptr);
    for (int number = 0; number < kIssues; ++number) {
        const QByteArray text = "issue-" + QByteArray::number(number);
        // SQLite numbers its parameters from 1. They all get the same text, which SQLITE_STATIC
        // leaves uncopied, so it has to live until the step; the next round binds a new text
        // before it steps again.
        for (int column = 1; column <= sqlite3_bind_parameter_count(insert); ++column) {
            sqlite3_bind_text(insert, column, text.constData(), -1, SQLITE_STATIC);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

Rows measureSynchronization() {
    publisher::Publisher backend;
    for (int number = 1; number <= kIssues; ++number) {
        backend.publish(publisher::listedIssue(number));
    }
    sim::SimulatedDevice device;
    device.configure(backend.configuration(), backend.certificatePem());
    device.restart();
    SignalContext context;
    mapCore(context);
    Injector& injector = context.injector();
    // The bare floor creates no table itself and relies on the database being set up by now.
    injector.get<SetupDatabaseSignal>()->dispatch();

    const auto service = std::make_shared<RecordedService>();
    service->reply = fetchFullList(device, backend);
    // Mapped after the core and before the first synchronizer is asked for, so that the runs below
    // work on the recorded reply.
    injector.mapValue<IInventoryService>(service);

    const double ours =
        medianMillisecondsOf(7, [&] { await(device, injector.get<InventorySynchronizer>()->sync(true)); });
    // The two halves of the work follow each other here, first all of the parsing and then all of
    // the inserts.
    const double floor = medianMillisecondsOf(7, [&] {
        parseBare(service->reply);
        insertBare();
    });
    return {{"Full synchronisation of 5,000 issues", "ms", ours, floor, 3}};
}

const Scenario opening("core/open_bundle", measureOpening);
const Scenario synchronization("core/full_sync", measureSynchronization);

}  // namespace
}  // namespace oblanto::bench
