/*
 * Synchronizes the inventory with a simulated publisher and checks the rows, cover files, requests
 * and log lines that result. sync() carries a run through, and true asks for a full rebuild;
 * startSync() hands back a promise, so a test can move the clock, examine the fault or let runs
 * overlap. The strings from rows() give key, local status and remote status. The last test calls
 * the merge functions directly.
 */
#include "core/inventory_test.h"
#include "core/service/download/i_bundle_download_service.h"
#include "core/service/sync/inventory_merge.h"
#include "core/service/sync/inventory_synchronizer.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using SynchronizationTest = InventoryTest;

TEST_F(SynchronizationTest, FollowsThePublisherFirstInFullAndThenByItsChanges) {
    for (int number = 1; number <= 3; ++number) {
        install(testIssue(number));
    }
    backend().publish(listedIssue(4));
    sync();
    // Issue-1 gets a new edition below, so its cached cover is out of date and must go; issue-3
    // doesn't change, so its cover must stay.
    putFile(storageFile("cache/covers/issue-1_coverS.jpg"), "old");
    putFile(storageFile("cache/covers/issue-3_coverL.jpg"), "current");

    backend().publish(testIssue(1, 6));
    backend().withdraw("issue-2");
    // Issue-4 was never installed, so its row disappears; issue-2 still has a bundle on the
    // device, so its row stays, marked deleted.
    backend().withdraw("issue-4");
    backend().publish(listedIssue(5));
    sync();

    const auto expected = ElementsAre("issue-5 available available", "issue-3 downloaded available",
                                      "issue-2 downloaded deleted", "issue-1 updated available");
    EXPECT_THAT(rows(), expected);
    EXPECT_THAT(filesIn("cache/covers"), ElementsAre("issue-3_coverL.jpg"));
    EXPECT_THAT(server().requests(route::kFullSync), SizeIs(1));

    sync(true);
    EXPECT_THAT(rows(), expected);
}

TEST_F(SynchronizationTest, ARebuildFindsTheBundlesOnTheDeviceAndLeavesOutWhatItCannotRead) {
    install(testIssue(1));
    putFile(bundles()->resolveBundleFile("issue-1"), "damaged");
    // The publisher doesn't list issue-2, so the rebuild has this file alone to go by and marks
    // the row deleted.
    bundles()->createBundle("issue-2", writeBundle(testIssue(2, 1)));
    sync(true);
    EXPECT_THAT(rows(), ElementsAre("issue-2 downloaded deleted", "issue-1 available available"));
    EXPECT_THAT(pageTexts("issue-1"), IsEmpty());
    EXPECT_THAT(pageTexts("issue-2"), SizeIs(1));
    EXPECT_TRUE(logText().contains("issue-1.qv"));
}

TEST_F(SynchronizationTest, AReplyThatIsNoListFailsAndChangesNothing) {
    backend().publish(listedIssue(1));
    sync();
    const auto time = inventory()->lastSyncAt();
    for (const Reply& reply :
         {Reply::error(500), Reply{}, Reply{.body = "<data"}, Reply{.body = "<data status='error'/>"},
          Reply{.body = "<data status='ok'><item key='x'/></data>"}}) {
        server().serve(route::kSync, reply);
        EXPECT_EQ(faultOf(*this, startSync(true)).is(SyncError::INVOCATION), reply.status == 500);
    }
    EXPECT_THAT(rows(), ElementsAre("issue-1 available available"));
    EXPECT_EQ(inventory()->lastSyncAt(), time);
    EXPECT_TRUE(logText().contains("InventorySyncronizer: Sync failed. Type=notset"));
}

TEST_F(SynchronizationTest, TimesOutAfterSixSeconds) {
    server().deliver(route::kSync, {.stall = true});
    const auto synced = startSync();
    advance(5999ms);
    EXPECT_TRUE(synced.pending());
    advance(1ms);
    ASSERT_FALSE(synced.pending());
    EXPECT_TRUE(synced.fault()->is(SyncError::TIMEOUT));
}

TEST_F(SynchronizationTest, WhatAFailedMergeMissedComesWithTheNextOne) {
    install(testIssue(1));
    for (const bool full : {false, true}) {
        backend().publish(listedIssue(full ? 3 : 2));
        const QStringList before = rows();
        // A new row whose title is already taken now breaks the index, so the merge fails although
        // the reply was good.
        sql("CREATE UNIQUE INDEX obstacle ON Inventory (title)");
        faultOf(*this, startSync(full));
        EXPECT_EQ(rows(), before);
        sql("DROP INDEX obstacle");

        // The next run is a plain sync() after a restart, yet it must ask for the full list if a
        // rebuild had failed.
        startAgain();
        server().clearRequests();
        sync();
        EXPECT_THAT(server().requests(full ? route::kFullSync : route::kIncrementalSync), SizeIs(1));
        EXPECT_THAT(rows(), SizeIs(before.size() + 1));
        // SQLite lets any number of NULLs into a unique index, so the second pass can create it
        // again; issue-1, being downloaded, keeps its title to collide with.
        sql("UPDATE Inventory SET title = NULL WHERE status = 'available'");
    }
}

TEST_F(SynchronizationTest, OverlappingRebuildsAndADownloadAllTakeEffect) {
    backend().publish(testIssue(1, 20));
    sync();
    const auto downloaded = get<IBundleDownloadService>()->download("issue-1");
    while (downloaded.pending()) {
        const auto first = startSync(true);
        // The download ends somewhere among these rebuilds, and none may write back the older
        // state that it had read.
        valueOf(*this, Promise::when(first, startSync(true)));
    }
    EXPECT_THAT(rows(), ElementsAre("issue-1 downloaded available"));
    EXPECT_THAT(pageTexts("issue-1"), SizeIs(20));
}

TEST(InventoryMergeTest, AKeyThatComesTwiceGivesOneRow) {
    const InventoryItems reply{{.key = "a", .status = "available", .year = 1},
                               {.key = "a", .status = "available", .year = 2}};
    // Year 2 comes last in the reply and wins in both merges.
    EXPECT_THAT(mergeIncrementally({}, reply).inserts, ElementsAre(reply[1]));
    EXPECT_THAT(rebuildInventory({}, {}, reply).inserts, ElementsAre(reply[1]));
}

}  // namespace
}  // namespace oblanto
