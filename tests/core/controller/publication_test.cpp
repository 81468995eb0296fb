/*
 * Takes issues through download, opening, update and deletion, and checks that dialogs, path,
 * inventory rows, files and page texts agree afterwards. The fixture publishes one issue and
 * synchronises, so a test starts with it on offer but not on the device. A tap is dispatched with
 * a cell that counts the answers. Many tests hold the transfer on the server, act on the dialog or
 * the cell, release the transfer and then call finish(), which runs until the issue has no command
 * left.
 */
#include <QDirIterator>

#include "core/app/resources.h"
#include "core/controller/publication/download_bundle_command.h"
#include "core/inventory_test.h"
#include "core/model/device/device_token.h"
#include "core/service/download/i_bundle_download_service.h"
#include "core/signals/publication_signals.h"

namespace oblanto {
namespace {

using enum PlainDialog::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Stands in for the list entry that asked. It counts completions, refreshes and deletions, so that
// a test can tell one answer from two or none.
struct Cell : IDownloadStatusReciever, IDeleteDoneReciever {
    Cell() {
        progress->add(lifetime, [this](double fraction, bool done) {
            fractions.push_back(fraction);
            completions += done ? 1 : 0;
        });
        refresh->add(lifetime, [this] { ++refreshes; });
        deleted.add(lifetime, [this] { ++deletions; });
    }

    std::shared_ptr<DownloadProgressSignal> downloadProgressSignal() override { return progress; }
    std::shared_ptr<Signal<>> refreshList() override { return refresh; }
    Signal<>& deleteDone() override { return deleted; }

    std::shared_ptr<DownloadProgressSignal> progress = std::make_shared<DownloadProgressSignal>();
    std::shared_ptr<Signal<>> refresh = std::make_shared<Signal<>>();
    Signal<> deleted;
    std::vector<double> fractions;
    int completions = 0;
    int refreshes = 0;
    int deletions = 0;
    // Declared last and so destroyed first, before the signals and counters that the callbacks
    // use.
    Lifetime lifetime;
};

class PublicationTest : public InventoryTest {
protected:
    static constexpr const char* kKey = "issue-1";

    PublicationTest() {
        backend().publish(testIssue(1));
        sync();
    }

    void tap() {
        get<RequestPublicationSignal>()->dispatch({kKey}, cell_);
        settle();
    }

    // Returns once the server is holding the transfer, so that what the test does next falls in
    // the middle of it.
    void tapAndStall() {
        server().deliver(route::kBundle, {.stallAfter = 1000});
        tap();
        ASSERT_TRUE(waitUntil([&] { return server().stalled() == 1; }));
    }

    // A running command can be found by its key. Without one the wait is over at once, so this may
    // also be called when nothing was started.
    void finish() {
        ASSERT_TRUE(runUntil([] { return !DownloadBundleCommand::getCommandFor(kKey); }));
        advance(1s);
    }

    void dismiss(PlainDialog::Kind kind, DictionaryKey message, int answer = 0) {
        ASSERT_TRUE(showsDialog(kind));
        EXPECT_EQ(dialog()->args.text, messageFor(message));
        dialog()->close(answer);
        settle();
    }

    std::shared_ptr<Cell> cell_ = std::make_shared<Cell>();
};

TEST_F(PublicationTest, ATapDownloadsTheIssueAndOpensIt) {
    tapAndStall();
    ASSERT_TRUE(showsDialog(Download));
    EXPECT_EQ(dialog()->args.text, "<b>Nr 1</b> / 2012-01-01");
    // The unfinished transfer is kept elsewhere; a file under "bundles" would pass for a complete
    // issue.
    EXPECT_THAT(filesIn("bundles"), IsEmpty());
    server().release();
    finish();

    EXPECT_EQ(path(), "/reader/");
    EXPECT_FALSE(dialog());
    EXPECT_THAT(rows(), ElementsAre("issue-1 downloaded available"));
    EXPECT_THAT(pageTexts(kKey), SizeIs(4));
    EXPECT_TRUE(std::ranges::is_sorted(cell_->fractions));
    EXPECT_EQ(cell_->fractions.back(), 1);
    EXPECT_EQ(cell_->completions, 1);
}

TEST_F(PublicationTest, ATransferOfUnannouncedSizeReportsZeroUntilItCompletes) {
    server().deliver(route::kBundle, {.announceLength = false});
    tap();
    finish();
    EXPECT_EQ(cell_->fractions.front(), 0);
    // Without a length there is no share to work out during the transfer, so nothing between 0 and
    // 0.75 is reported. The values from 0.75 on belong to the work after it.
    EXPECT_THAT(cell_->fractions, testing::Each(testing::AnyOf(0, testing::Ge(0.75))));
    EXPECT_EQ(cell_->completions, 1);
}

TEST_F(PublicationTest, ADownloadOutlivesItsDialogAndItsCellAndThenFreesThem) {
    tapAndStall();
    dialog()->choose("Close");
    // Only the weak pointer is left to the test, so it can see whether the command lets go of the
    // cell in the end.
    const std::weak_ptr<Cell> dropped = std::exchange(cell_, nullptr);
    bool done = false;
    // The cell is gone, so the test listens to the command's own signal.
    DownloadBundleCommand::getCommandFor(kKey)->ProgressSignal()->add(lifetime_,
                                                                      [&](double, bool all) { done = all; });
    server().release();
    finish();
    EXPECT_TRUE(done);
    // With its dialog closed the download still completes, but it doesn't pull the user into the
    // reader.
    EXPECT_NE(path(), "/reader/");
    EXPECT_TRUE(dropped.expired());
}

TEST_F(PublicationTest, CancelRestartAndASecondTapGiveOneResult) {
    tapAndStall();
    dialog()->choose("Cancel");
    EXPECT_THAT(filesIn("downloads"), IsEmpty());
    // Longer than the six minutes after which a stalled transfer fails further down. A cancelled
    // one must not time out, and its dialog must still offer the restart.
    advance(7min);
    ASSERT_TRUE(showsDialog(Download));

    dialog()->choose("Restart");
    server().release();
    // The tap meets a download that has been started again and must not add a second; the single
    // completion shows it.
    tap();
    finish();
    EXPECT_EQ(cell_->completions, 1);
    EXPECT_EQ(path(), "/reader/");
    EXPECT_FALSE(dialog());
}

TEST_F(PublicationTest, ASecondCommandForAnIssueTakesThePlaceOfTheFirst) {
    tapAndStall();
    // Only the first transfer is held; the second command gets a normal delivery.
    server().restore(route::kBundle);
    const auto second = std::make_shared<Cell>();
    get<DownloadBundleSignal>()->dispatch({{.key = kKey}}, second);
    server().release();
    finish();

    // The first transfer is released too, but its cell must not hear of a completion that belongs
    // to the second command.
    EXPECT_EQ(cell_->completions, 0);
    EXPECT_EQ(second->completions, 1);
    EXPECT_EQ(path(), "/reader/");
    EXPECT_FALSE(dialog());
}

TEST_F(PublicationTest, OnceTheTransferIsOverARestartStartsNothing) {
    // The dialog is still up when the last report comes, so both buttons can be pressed at that
    // very moment. The single request shows that neither had an effect.
    cell_->progress->add(lifetime_, [this](double, bool done) {
        if (done) {
            dialog()->choose("Cancel");
            dialog()->choose("Restart");
        }
    });
    tap();
    finish();
    EXPECT_THAT(server().requests(route::kBundle), SizeIs(1));
    EXPECT_EQ(cell_->completions, 1);
    EXPECT_EQ(path(), "/reader/");
}

TEST_F(PublicationTest, AnUpdateThatFailsInAnyWayKeepsTheOldEdition) {
    download(kKey);
    const QByteArray oldEdition = contentOf(bundles()->resolveBundleFile(kKey));
    // The same key with six pages in place of four, so the page count tells the editions apart.
    backend().publish(testIssue(1, 6));
    sync();
    auto undated = publisher::bundleEntries(testIssue(1));
    // This bundle arrives whole, but its metadata has nothing except the key, so it fails only
    // when it is read.
    undated[2].bytes = "<metadata key='issue-1'/>";

    const std::vector<std::function<void()>> mishaps{
        [&] { server().serve(route::kBundle, Reply::error(500)); },
        [&] { server().serve(route::kBundle, {.body = writeBundle(undated)}); },
        [&] { server().deliver(route::kBundle, {.cutAfter = 3000}); },
        [&] { server().deliver(route::kBundle, {.stall = true}); },
        [&] {
            // A file where the directory should be leaves the download no place to write. It
            // outlasts its round, so this mishap has to be the last.
            QDir(storageFile("downloads")).removeRecursively();
            putFile(storageFile("downloads"), "in the way");
        },
    };
    for (std::size_t index = 0; index < mishaps.size(); ++index) {
        SCOPED_TRACE(index);
        mishaps[index]();
        tap();
        // The stalled transfer doesn't end by itself; the clock has to pass its time limit.
        if (index == 3) {
            advance(6min);
        }
        finish();
        dismiss(Notice, DictionaryKeys::bundleFailedDownload);
        EXPECT_EQ(contentOf(bundles()->resolveBundleFile(kKey)), oldEdition);
        // The status stays "updated", so the new edition is still on offer for the next tap.
        EXPECT_THAT(rows(), ElementsAre("issue-1 updated available"));
        EXPECT_THAT(filesIn("downloads"), IsEmpty());
        server().restore(route::kBundle);
    }

    QFile::remove(storageFile("downloads"));
    tap();
    finish();
    EXPECT_THAT(pageTexts(kKey), SizeIs(6));
}

TEST_F(PublicationTest, TheDeviceKeyReachesNoFileEvenIfTheServerEchoesIt) {
    download(kKey);
    const QByteArray key = get<DeviceToken>()->deviceKey.toUtf8();
    // Both answers are useless to the app and contain the key, so an error report or a file kept
    // from them would give it away.
    server().serve(route::kSync, {.body = QByteArray("<data status='" + key + "'/>")});
    server().serve(route::kBundle, {.body = key});
    faultOf(*this, startSync());
    faultOf(*this, get<IBundleDownloadService>()->download(kKey));
    for (QDirIterator files(storageFile({}), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        EXPECT_FALSE(contentOf(files.next()).contains(key)) << qPrintable(files.filePath());
    }
}

TEST_F(PublicationTest, ADownloadThatIsLeftHalfStoredIsSetRightByTheNextSynchronisation) {
    // The constraint lets the present row pass but refuses the change to "downloaded", so the
    // download fails at that write.
    sql("ALTER TABLE Inventory ADD COLUMN obstacle CHECK (status <> 'downloaded')");
    tap();
    finish();
    sql("ALTER TABLE Inventory DROP COLUMN obstacle");
    startAgain();
    // No further download is asked for, so the synchronisation alone has to bring the row in line
    // with what was stored.
    sync();
    EXPECT_THAT(rows(), ElementsAre("issue-1 downloaded available"));
    EXPECT_THAT(pageTexts(kKey), SizeIs(4));
}

TEST_F(PublicationTest, ADownloadAndADeletionThatSucceedLeaveTheTimeOfTheLastSynchronisation) {
    const std::optional<QDateTime> time = inventory()->lastSyncAt();
    ASSERT_TRUE(time);
    download(kKey);
    EXPECT_TRUE(QFile::exists(storageFile("lastSync")));
    // Like the download, this changes the inventory. Neither may remove the stored time or move
    // it.
    get<DeleteBundlesSignal>()->dispatch({{kKey}}, cell_);
    settle();
    EXPECT_TRUE(QFile::exists(storageFile("lastSync")));
    EXPECT_EQ(inventory()->lastSyncAt(), time);
}

TEST_F(PublicationTest, NothingIsDownloadedWithoutRoomForTwiceTheBundle) {
    const qint64 size = valueOf(*this, inventory()->getItemByKey(kKey))->bundlesize;
    // One byte short of twice the size: a bundle of 1000 bytes is refused with 1999 free and let
    // through with 2000.
    setFreeSpace(2 * size - 1);
    tap();
    dismiss(Confirm, DictionaryKeys::downloadOutOfStorage, ConfirmResponse::ACCEPTED);
    EXPECT_EQ(path(), "/inventory/");
    setFreeSpace(2 * size);
    tap();
    // The download may be running or already over by now; either shows that it was let through.
    EXPECT_TRUE(DownloadBundleCommand::getCommandFor(kKey) || path() == "/reader/");
}

TEST_F(PublicationTest, AnIssueWhoseFileIsGoneIsDeletedAndDownloadedAgainOnRequest) {
    for (const int answer : {ConfirmResponse::REJECTED, ConfirmResponse::ACCEPTED}) {
        download(kKey);
        // An empty file counts as a missing one.
        putFile(bundles()->resolveBundleFile(kKey), "");
        tap();
        dismiss(Confirm, DictionaryKeys::bundleIsMissing, answer);
        finish();
        // The cell is the same in both rounds, so this is a total. The rejection in the first
        // round asks for a refresh; the accepted one goes on to download and asks for none.
        EXPECT_EQ(cell_->refreshes, 1);
        EXPECT_THAT(rows(),
                    ElementsAre(answer ? "issue-1 downloaded available" : "issue-1 available available"));
    }
    EXPECT_EQ(path(), "/reader/");
}

TEST_F(PublicationTest, DeletionTakesFilesAndTextsAndAlwaysAnswersOnce) {
    download(kKey);
    install(testIssue(2));
    backend().withdraw("issue-2");
    sync();
    // With no keys there is nothing to wait for, and the answer comes during the dispatch.
    get<DeleteBundlesSignal>()->dispatch({}, cell_);
    EXPECT_EQ(cell_->deletions, 1);

    // One answer for the whole list, even with a key that no row has.
    get<DeleteBundlesSignal>()->dispatch({{kKey, "unknown", "issue-2"}}, cell_);
    settle();
    EXPECT_EQ(cell_->deletions, 2);
    // The publisher still offers issue-1, so it can be downloaded again; the withdrawn issue-2
    // keeps a row but is no longer on offer.
    EXPECT_THAT(rows(), ElementsAre("issue-2 notset deleted", "issue-1 available available"));
    EXPECT_THAT(filesIn("bundles"), IsEmpty());
    EXPECT_THAT(pageTexts(kKey), IsEmpty());
}

}  // namespace
}  // namespace oblanto
