/*
 * Exercises the inventory and bundle stores against a real database and real files, including what
 * survives a restart. Most calls return promises whose work is queued, so a test may issue several
 * and wait for the last. Direct SQL is used to damage tables beforehand or to look at rows
 * afterwards, and log text shows the failures that are reported without rejecting the call.
 */
#include <QFile>

#include "core/inventory_test.h"
#include "core/signals/setup_database_signal.h"
#include "support/small_disk.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using StoresTest = InventoryTest;

// The hours, minutes and seconds are all set, so a store that kept just the date would fail the
// comparisons.
QDateTime day(int number) {
    return {QDate(2014, 1, number), QTime(12, 30, 15), Qt::UTC};
}

// Key and date both come from the number, so a list of keys also shows the order of dates.
InventoryItem itemOn(int number, const QString& status = "available") {
    return {.date = day(number), .key = QString::number(number), .modified = day(number), .status = status};
}

TEST_F(StoresTest, SetUpAddsEachMissingColumnAndClearsUnfinishedDownloads) {
    sql("ALTER TABLE Inventory DROP COLUMN documenttitle");
    // A download file left in place stands for a transfer that the end of the run cut off.
    putFile(bundles()->newDownloadFile(), "QV");
    startAgain();
    EXPECT_THAT(sql("SELECT documentpath, documenttitle FROM Inventory, Feed"), IsEmpty());
    EXPECT_THAT(filesIn("downloads"), IsEmpty());
}

// A column that is already there is the set-up's usual failure; any other leaves every read that names the
// column failing, and the log must say why.
TEST_F(StoresTest, AColumnThatCannotBeAddedIsAWarningAndOneThatIsThereIsNot) {
    // Less room than the write-ahead log's header and one page take.
    constexpr qint64 kRoomForNoPage = 4096;
    sql("ALTER TABLE Inventory DROP COLUMN documentpath");
    // The database file is about to be moved, so the work queued on it must be finished first.
    settle();
    // The database on a disk that is full, the log beside it where there is room.
    SmallDisk disk;
    const QString database = disk.path() + "/app.db";
    ASSERT_TRUE(QFile::rename(storageFile("app.db"), database));
    ASSERT_TRUE(QFile::link(database, storageFile("app.db")));
    disk.fillLeaving(kRoomForNoPage);
    startAgain();
    disk.clear();

    // The missing column must give exactly one warning. The title column was never dropped, so
    // adding it fails in the expected way and must stay out of the warnings.
    const QStringList warnings = logText().split('\n').filter("; warning; ");
    EXPECT_EQ(warnings.filter("documentpath").size(), 1) << qUtf8Printable(logText());
    EXPECT_EQ(warnings.filter("documenttitle").size(), 0) << qUtf8Printable(logText());
}

// As the start screen's list and a synchronisation's inserts are on a first start whose login is answered
// before the set-up has been.
TEST_F(StoresTest, WhatIsQueuedRightAfterTheSetUpFindsEveryColumn) {
    sql("DROP TABLE Inventory");
    restart();
    get<SetupDatabaseSignal>()->dispatch();
    // Neither promise is waited for until both are queued. The read comes before the insert, so it
    // must find an empty table, not a missing one and not the new item.
    const auto latest = inventory()->getLatestItems();
    const auto added = inventory()->addItem(itemOn(1));
    EXPECT_THAT(valueOf(*this, latest), IsEmpty());
    valueOf(*this, added);
    EXPECT_THAT(valueOf(*this, inventory()->getLatestItems()), SizeIs(1));
}

TEST_F(StoresTest, AnItemComesBackAsItWasStored) {
    // The values are picked to be hard to store: a number beyond the signed 32-bit range, a quote
    // in the key and a letter outside ASCII.
    const InventoryItem item{4'000'000'000, day(1), 7,    "k'",  day(2), "deleted",
                             "updated",     "Å",    2014, "/p/", "T"};
    valueOf(*this, inventory()->addItem(item));
    EXPECT_EQ(valueOf(*this, inventory()->getItemByKey("k'")), item);
    EXPECT_EQ(valueOf(*this, inventory()->getItemByKey("other")), std::nullopt);
    // The same item is already stored, so the second insert has to fail.
    faultOf(*this, inventory()->addItem(item));
    valueOf(*this, inventory()->removeAllItems());
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(StoresTest, ListsAreFilteredWithBothEndsIncludedAndComeNewestFirst) {
    for (int number = 1; number <= 12; ++number) {
        // Items 2 and 5 are the ones with a file on the device, under two different statuses; both
        // must pass the filter for downloaded items.
        inventory()->addItem(itemOn(number, number == 2   ? "downloaded"
                                            : number == 5 ? "updated"
                                                          : "available"));
    }
    const auto keysOf = [this](const IPromise<InventoryItems>& items) {
        QStringList keys;
        for (const InventoryItem& item : valueOf(*this, items)) {
            keys << item.key;
        }
        return keys.join(' ');
    };
    // The latest items stop at ten, so 2 and 1 are left out of the twelve.
    EXPECT_EQ(keysOf(inventory()->getLatestItems()), "12 11 10 9 8 7 6 5 4 3");
    EXPECT_EQ(keysOf(inventory()->getItems(true)), "5 2");
    EXPECT_EQ(keysOf(inventory()->getItems(false, day(11))), "12 11");
    EXPECT_EQ(keysOf(inventory()->getItems(false, std::nullopt, day(2))), "2 1");
    // Items 3, 4 and 5 lie within the dates, and the filter leaves 5.
    EXPECT_EQ(keysOf(inventory()->getItems(true, day(3), day(5))), "5");
}

TEST_F(StoresTest, AReplacementThatFailsChangesNothing) {
    inventory()->addItem(itemOn(1));
    // Both new items have the same key, so the second insert fails after the old rows are cleared
    // and the first is in. All of that must be undone together, leaving item 1.
    const auto replaced = inventory()->replaceAllItems({itemOn(2), itemOn(2)});
    EXPECT_THAT(rows(), ElementsAre("1 available notset"));
    EXPECT_EQ(replaced.state(), PromiseState::REJECTED);
}

TEST_F(StoresTest, TheSyncTimeOutlivesTheRunUntilItIsTaken) {
    inventory()->setLastSyncAt(day(3));
    // Setting no time must not erase the stored one; taking it is what clears it.
    inventory()->setLastSyncAt(std::nullopt);
    startAgain();
    EXPECT_EQ(inventory()->takeLastSyncAt(), day(3));
    EXPECT_EQ(inventory()->lastSyncAt(), std::nullopt);
    // Content that cannot be read as a time counts as no time, not as an error.
    putFile(storageFile("lastSync"), "nonsense");
    EXPECT_EQ(inventory()->lastSyncAt(), std::nullopt);
}

TEST_F(StoresTest, NoKeyNamesAFileOutsideItsDirectory) {
    // All four keys must end up as separate files directly in the bundle directory, so a changed
    // name may not clash with another. A harmless key keeps its name and gains just the extension.
    for (const char* key : {"a-1.b", "../x", "..%2Fx", "/etc/x"}) {
        bundles()->createBundle(key, "QV");
    }
    EXPECT_THAT(filesIn("bundles"), testing::AllOf(SizeIs(4), testing::Contains("a-1.b.qv")));
}

TEST_F(StoresTest, AnImportReportsEachPageAndReplacesTheEarlierTexts) {
    // The file is stored under "file", while the texts are looked up under "issue-1": the import
    // takes the key from the bundle's content, not from the file name.
    bundles()->createBundle("file", writeBundle(testIssue(1, 3)));
    const OpenedBundle bundle = valueOf(*this, bundles()->getBundleByKey("file"));
    std::vector<std::pair<int, int>> reports;
    bundles()->parseBundleProgress().add(lifetime_,
                                         [&](int at, int count) { reports.emplace_back(at, count); });
    valueOf(*this, bundles()->parseBundleAndUpdateInventory({bundle}));
    runFrames();
    EXPECT_THAT(reports, ElementsAre(std::pair(0, 3), std::pair(1, 3), std::pair(2, 3)));

    // A second import of three pages must leave three rows, not six.
    valueOf(*this, bundles()->parseBundleAndUpdateInventory({bundle}));
    EXPECT_THAT(pageTexts("issue-1"), SizeIs(3));

    // Search texts are an extra: without their table the import still succeeds and the failure is
    // just logged.
    sql("DROP TABLE Pages");
    valueOf(*this, bundles()->parseBundleAndUpdateInventory({bundle}));
    EXPECT_TRUE(logText().contains("Failed to insert search data: "));
}

TEST_F(StoresTest, RoomIsMadeOnlyWhileSpaceIsShort) {
    install(testIssue(1));
    // With 200 free, a request for 100 removes nothing and one for 101 does. Making room deletes
    // the file and sets the item back to "available", but the item itself stays listed.
    setFreeSpace(200);
    EXPECT_EQ(valueOf(*this, bundles()->makeRoomFor(100)).at(0).status, "downloaded");
    EXPECT_EQ(valueOf(*this, bundles()->makeRoomFor(101)).at(0).status, "available");
    EXPECT_THAT(filesIn("bundles"), IsEmpty());
}

}  // namespace
}  // namespace oblanto
