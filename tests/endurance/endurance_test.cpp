/*
 * Gives the endurance tests a publisher whose catalogue changes at random, and the checks that go
 * with it. Publishing and revising both pass through publishEdition(), which records the bytes and
 * page count of an edition before offering it. The checks identify the file on the device by
 * comparing its bytes with that record, and hold rows, statuses and page texts against the result.
 * expectNothingLost() also suits a moment before a synchronization, whereas expectAgreement()
 * needs the app to have caught up with the catalogue.
 */
#include "endurance/endurance_test.h"

#include <QDir>

#include "core/repository/inventory/i_inventory_repository.h"
#include "core/signals/navigation_signals.h"
#include "publisher/issues/bundle_writer.h"
#include "support/promises.h"

namespace oblanto {
namespace {

using Status = InventoryItemStatus;

constexpr int kPagesOfFirstEdition = 3;
/// Enough for a download to be written in several pieces.
constexpr int kBallastBytes = 200'000;

bool isOnDevice(const std::optional<InventoryItem>& row) {
    return row && (row->status == Status::DOWNLOADED || row->status == Status::UPDATED);
}

}  // namespace

int EnduranceTest::roundsOr(int shortRun) {
    // The value is 0 when the variable is unset or no number, which gives the short run, as does a
    // negative one.
    const int rounds = qEnvironmentVariableIntValue("OBLANTO_ROUNDS");
    return rounds > 0 ? rounds : shortRun;
}

QString EnduranceTest::publishIssue() {
    // Withdrawn issues keep their entry in editions_, so a number is never used twice: after five
    // issues and a withdrawal the next is 6.
    const int number = static_cast<int>(editions_.size()) + 1;
    publishEdition(number);
    offered_ << publisher::listedIssue(number).key;
    return offered_.last();
}

void EnduranceTest::revise(const QString& key) {
    publishEdition(key.section('-', 1).toInt());
}

void EnduranceTest::withdraw(const QString& key) {
    backend().withdraw(key);
    offered_.removeOne(key);
}

void EnduranceTest::changeCatalogue() {
    if (oneIn(2)) {
        revise(anyOf(offered_));
    } else {
        withdraw(anyOf(offered_));
        publishIssue();
    }
}

void EnduranceTest::publishEdition(int number) {
    std::vector<Edition>& editions = editions_[publisher::listedIssue(number).key];
    const int pages = kPagesOfFirstEdition + static_cast<int>(editions.size());
    publisher::Issue issue = publisher::testIssue(number, pages);
    issue.pages.front().links = {{"page:2", {20, 20, 120, 80}},
                                 {"https://oblanto.example", {160, 280, 120, 80}}};
    std::vector<publisher::BundleEntry> entries = publisher::bundleEntries(issue);
    entries.push_back({"ballast", QByteArray(kBallastBytes, 0)});
    // Random bytes make each edition unlike the others, which editionOnDevice() relies on, and
    // they come from random_, so the same seed repeats them.
    std::ranges::generate(entries.back().bytes, [this] { return static_cast<char>(random_()); });

    // This may move the earlier editions in memory, so no pointer from editionOnDevice() may be
    // kept across it.
    editions.push_back({publisher::writeBundle(entries), pages});
    issue.bundle = editions.back().bundle;
    backend().publish(std::move(issue));
}

void EnduranceTest::download(const QString& key) {
    // Taken before the request, which changes the path.
    const QString origin = app.path();
    errands_.request(key);
    awaitRestingScreen(segments::kReader);
    app.get<RetraceSignal>()->dispatch();
    awaitRestingScreen(origin);
}

QStringList EnduranceTest::readable() {
    QStringList keys;
    for (const InventoryItem& row : valueOf(*this, app.get<IInventoryRepository>()->getItems())) {
        if (isOnDevice(row) && editionOnDevice(row.key)) {
            keys << row.key;
        }
    }
    return keys;
}

void EnduranceTest::expectNothingLost(const QStringList& keys) {
    EXPECT_EQ(query("PRAGMA integrity_check").at(0)["integrity_check"].toText(), "ok");
    EXPECT_THAT(readable(), testing::IsSupersetOf(keys));
    const auto filesIn = [this](const char* directory) {
        return QDir(storageFile(directory)).entryInfoList(QDir::Files | QDir::Hidden);
    };
    for (const QFileInfo& file : filesIn("bundles")) {
        // completeBaseName() cuts only the last suffix, so a leftover such as issue-1.qv.part
        // gives issue-1.qv, which is no key and fails here.
        EXPECT_TRUE(editionOnDevice(file.completeBaseName())) << qPrintable(file.fileName()) << " is partial";
    }
    EXPECT_EQ(filesIn("downloads").size(), 0);
}

void EnduranceTest::expectAgreement() {
    for (const auto& [key, editions] : editions_) {
        SCOPED_TRACE(qPrintable(key));
        const std::optional<InventoryItem> row = rowOf(key);
        const Edition* held = editionOnDevice(key);
        EXPECT_EQ(isOnDevice(row), held != nullptr);
        EXPECT_EQ(std::ssize(query("SELECT 1 FROM Pages WHERE inventorykey = @key", {{"@key", key}})),
                  held ? held->pages : 0);
        if (offered_.contains(key)) {
            ASSERT_TRUE(row);
            EXPECT_EQ(row->bundlesize, editions.back().bundle.size());
            // held points into editions, so comparing addresses tells whether it is the newest: of
            // editions with 3, 4 and 5 pages, the second on the device means UPDATED and 4 page
            // texts.
            EXPECT_EQ(row->status, !held                      ? Status::AVAILABLE
                                   : held == &editions.back() ? Status::DOWNLOADED
                                                              : Status::UPDATED);
        } else if (row) {
            EXPECT_EQ(row->remotestatus, RemoteItemStatus::DELETED);
            // A withdrawn issue has no newer edition to offer, so even an old one counts as
            // DOWNLOADED.
            EXPECT_EQ(row->status, held ? Status::DOWNLOADED : Status::NOT_SET);
        }
    }
}

const EnduranceTest::Edition* EnduranceTest::editionOnDevice(const QString& key) {
    const auto editions = editions_.find(key);
    if (editions == editions_.end()) {
        return nullptr;
    }
    const auto found = std::ranges::find(editions->second, contentOf(bundleFile(key)), &Edition::bundle);
    return found == editions->second.end() ? nullptr : &*found;
}

std::optional<InventoryItem> EnduranceTest::rowOf(const QString& key) {
    return valueOf(*this, app.get<IInventoryRepository>()->getItemByKey(key));
}

std::vector<SqlRow> EnduranceTest::query(const QString& text, const SqlParameters& parameters) {
    return valueOf(*this, app.get<SQLRunner>()->execute(SQLRunnable<>::create(text, parameters)))
        ->outcome->data;
}

}  // namespace oblanto
