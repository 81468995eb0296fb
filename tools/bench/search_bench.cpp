/*
 * Times the app's search for a word in its local database against a bare SQLite scan of the same
 * file. The core is mapped into a context of its own, its database is set up and filled, and the
 * search service is then queried without any screens. Both sides report the median of seven runs,
 * and the app may take at most twice as long as the scan.
 */
#include <memory>

#include <sqlite3.h>

#include "core/app/core_mappings.h"
#include "core/service/search/i_search_services.h"
#include "core/signals/setup_database_signal.h"
#include "foundation/data/sql_runner.h"
#include "platform/storage/file_system.h"
#include "scenario.h"
#include "simulator/device/simulated_device.h"

namespace oblanto::bench {
namespace {

constexpr auto kAddIssues = R"(
    WITH RECURSIVE Numbers(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM Numbers WHERE n < 200)
    INSERT INTO Inventory (key, issue, status) SELECT 'issue-' || n, n, 'downloaded' FROM Numbers)";

/// A hundred for each issue. The phrase stands on 20 in all, too few to end the search early.
constexpr auto kAddPages = R"(
    WITH RECURSIVE Numbers(n) AS (VALUES (0) UNION ALL SELECT n + 1 FROM Numbers WHERE n < 99)
    INSERT INTO Pages (inventorykey, pagenumber, text)
    SELECT key, n, @text || IIF(n = 99 AND issue % 10 = 0, 'Eskilstuna', '') FROM Inventory CROSS JOIN Numbers)";
// Issues 10, 20 and so on to 200 carry the word on their last page only: 20 issues, one page each.
constexpr std::size_t kHits = 20;

// Needs the database that the simulated device has set up and filled. Opening and closing the
// connection is part of the time. LIKE ignores the case of ASCII letters, so the pattern matches
// the capitalised word, and its leading wildcard makes SQLite read every page's text.
void scanBare() {
    sqlite3* database = nullptr;
    sqlite3_open(qPrintable(storagePath("app.db")), &database);
    sqlite3_exec(database, "SELECT COUNT(*) FROM Pages WHERE text LIKE '%eskilstuna%'", nullptr, nullptr,
                 nullptr);
    sqlite3_close(database);
}

Rows measureLocalSearch() {
    sim::SimulatedDevice device;
    SignalContext context;
    mapCore(context);
    Injector& injector = context.injector();
    injector.get<SetupDatabaseSignal>()->dispatch();
    // The sentence has 61 characters, 68 bytes in UTF-8, so 45 of them make about 3 kB.
    const QString page =
        QString("Över ängen går en stig, där hösten redan färgat träden gula. ").repeated(45);
    // The issues go first, since the pages are selected from the Inventory table and would
    // otherwise be none.
    injector.get<SQLRunner>()->executeBatch(
        {SQLRunnable<>::create(kAddIssues), SQLRunnable<>::create(kAddPages, {{"@text", page}})});
    device.settle();

    const double ours = medianMillisecondsOf(7, [&] {
        // The promise has its outcome only once the device has settled, so settling belongs to the
        // measured time. A failed or incomplete search throws instead of passing for a fast one.
        const IPromise<SearchHits> hits = injector.get<ILocalSearchService>()->query("eskilstuna");
        device.settle();
        if (!hits.outcome() || std::get<0>(*hits.outcome()).size() != kHits) {
            throw Error("The search didn't find its pages");
        }
    });
    return {{"Local search of 20,000 pages of 3 kB", "ms", ours, medianMillisecondsOf(7, scanBare), 2}};
}

const Scenario localSearch("core/local_search", measureLocalSearch);

}  // namespace
}  // namespace oblanto::bench
