/*
 * Measures storage, XML parsing and downloads against the bare library or tool for the same job.
 * The storage scenarios run one statement through the app's queue and directly on SQLite; the XML
 * one compares building elements with merely reading tokens; the download one fetches a large body
 * from a local HTTPS server and compares its speed with curl's. Each scenario makes its own device
 * or data, and returns rows that pair our figure with the floor.
 */
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include "foundation/data/sql_runner.h"
#include "foundation/net/file_downloader.h"
#include "platform/storage/file_system.h"
#include "platform/xml/xml_element.h"
#include "publisher/http/https_server.h"
#include "scenario.h"
#include "simulator/device/simulated_device.h"

namespace oblanto::bench {
namespace {

// The condition lets repeated runs use the same file. Rows are not deleted, so the table grows
// from run to run.
constexpr auto kCreate = "CREATE TABLE IF NOT EXISTS Pages (text TEXT)";
constexpr auto kInsert = "INSERT INTO Pages VALUES (@text)";

/// Runs one statement `count` times on SQLite itself, with the app's settings.
void runDirectly(const QString& file, const char* sql, const QByteArray& text, int count) {
    sqlite3* database = nullptr;
    sqlite3_open(file.toUtf8(), &database);
    // The table has to exist before the statement is prepared, since SQLite checks table names
    // then.
    for (const char* setUp : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreate}) {
        sqlite3_exec(database, setUp, nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    // No transaction is opened, so each insert commits by itself. A search is stepped once, which
    // runs through the whole table only if no row matches.
    for (int done = 0; done < count; ++done) {
        sqlite3_bind_text(statement, 1, text, -1, SQLITE_STATIC);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

/// The same through the queue, in batches of `batchSize`.
void runQueued(sim::SimulatedDevice& device, const char* sql, const QString& text, int count, int batchSize) {
    SQLRunner runner;
    runner.execute(SQLRunnable<>::create(kCreate));
    // Batches are filled whole, so the count should be a multiple of the size: 5,000 rows in
    // batches of 1 make 5,000 batches, but 5 rows in batches of 2 would queue 6.
    for (int queued = 0; queued < count; queued += batchSize) {
        SQLRunner::Batch batch(static_cast<std::size_t>(batchSize));
        std::ranges::generate(batch, [&] { return SQLRunnable<>::create(sql, {{"@text", text}}); });
        runner.executeBatch(batch).fails(
            [](const Fault& fault) { qFatal("%s", qPrintable(fault.toString())); });
    }
    // The batches are only queued so far; settling the device brings their execution into the
    // caller's measured time.
    device.settle();
}

const Scenario inserts("storage/inserts", [] {
    constexpr int kCount = 5000;
    sim::SimulatedDevice device;
    const auto queued = [&](int batchSize) {
        return medianMillisecondsOf(5, [&] { runQueued(device, kInsert, "a row", kCount, batchSize); });
    };
    // One floor serves both rows. It has a database file of its own, apart from the queue's.
    const double floor =
        medianMillisecondsOf(5, [] { runDirectly(storagePath("bare.db"), kInsert, "a row", kCount); });
    return Rows{{"5,000 inserts in one batch", "ms", queued(kCount), floor, 3},
                {"5,000 inserts, a batch each", "ms", queued(1), floor, 3}};
});

const Scenario like("storage/like", [] {
    constexpr auto kSearch = "SELECT rowid FROM Pages WHERE text LIKE @text";
    sim::SimulatedDevice device;
    const QByteArray page =
        QByteArray("Över ängen går en stig, där hösten redan färgat träden gula. ").repeated(45);
    // Fills the table directly, before any timing, so that both ways search the same rows.
    runDirectly(storagePath("app.db"), kInsert, page, 20'000);
    Rows rows;
    // One word begins with a letter outside ASCII and the other is ASCII alone. Neither occurs in
    // the page's text, so each search has to look at every row to its end.
    for (const QString pattern : {"%östersund%", "%eskilstuna%"}) {
        rows.push_back({"LIKE " + pattern + " over 20,000 pages", "ms",
                        medianMillisecondsOf(5, [&] { runQueued(device, kSearch, pattern, 1, 1); }),
                        medianMillisecondsOf(
                            5, [&] { runDirectly(storagePath("app.db"), kSearch, pattern.toUtf8(), 1); }),
                        2});
    }
    return rows;
});

const Scenario xml("xml/parse", [] {
    const QByteArray item =
        R"(<item key="2014-03" title="Nummer tre" issue="3" year="2014" status="available"/>)";
    const QByteArray document = "<data>" + item.repeated(5000) + "</data>";
    // Reads the tokens and drops them, so what the other figure has on top is the cost of building
    // the elements.
    const double floor = medianMillisecondsOf(9, [&] {
        for (QXmlStreamReader reader(document); !reader.atEnd();) {
            reader.readNext();
        }
    });
    return Rows{{"Parsing 5,000 items", "ms",
                 medianMillisecondsOf(9, [&] { std::ignore = XmlElement::parse(document); }), floor, 1.5}};
});

const Scenario download("net/download", [] {
    constexpr qint64 kMegabytes = 500;
    constexpr int kRuns = 5;
    publisher::HttpsServer server;
    server.serve("small", {.body = "x"});
    server.serve("large", {.body = publisher::Body::ofZeros(kMegabytes * 1'000'000)});
    sim::SimulatedDevice device;
    device.environment().trustedCertificates = server.certificatePem();
    device.restart();

    const QString file = storagePath("download");
    const auto speedOf = [&](const std::function<void()>& transfer) {
        const double seconds = millisecondsOf(transfer) / 1000;
        // The size comes from the file that arrived. If a transfer leaves no file, it counts as 0
        // MB and so as a speed of 0.
        const double megabytes = static_cast<double>(QFileInfo(file).size()) / 1e6;
        deleteFile(file);
        return megabytes / seconds;
    };
    FileDownloader downloader;
    const auto fetch = [&](const QString& path) {
        // The app's own event loop, without the simulated device's looks between events.
        QEventLoop loop;
        // Declared after the loop and so destroyed before it, as the handlers tied to it refer to
        // the loop.
        Lifetime waiting;
        downloader.complete().add(waiting, [&] { loop.quit(); });
        // An error has to end the loop too, or a failed transfer would wait here forever.
        downloader.ioError().add(waiting, [&] { loop.quit(); });
        downloader.download({.url = server.url(path)}, file);
        loop.exec();
    };
    // A first small transfer sets up what any download needs, so that the memory measured next is
    // that of the large one.
    fetch("small");
    const double added = megabytesAddedBy([&] { fetch("large"); });
    deleteFile(file);

    const QString trusted = storagePath("trusted.pem");
    writeFile(trusted, server.certificatePem());
    // curl gets the server's certificate as its authority and goes round any proxy, so both
    // clients talk straight to the same server.
    const QStringList arguments{"-sS",   "--noproxy", "*",  "--cacert",
                                trusted, "-o",        file, server.url("large")};
    std::vector<double> ours;
    std::vector<double> curl;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(speedOf([&] { fetch("large"); }));
        curl.push_back(speedOf([&] { QProcess::execute("curl", arguments); }));
    }
    // Here more is better, so the goal is a lower limit: at least 0.7 of curl's speed.
    return Rows{{"500 MB over HTTPS, against curl", "MB/s", percentile(ours, 0.5), percentile(curl, 0.5), 0.7,
                 Row::Goal::AtLeast},
                {"Memory added by that download", "MB", added, 16}};
});

}  // namespace
}  // namespace oblanto::bench
