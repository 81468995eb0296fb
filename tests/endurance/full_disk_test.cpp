#include <iostream>

#include "endurance/endurance_test.h"
#include "screens/view/dialogs/notice_view_xovel.h"
#include "support/small_disk.h"

namespace oblanto {
namespace {

/// The device reports ample room all along, as it does when something else fills the disk after the app has
/// asked.
class FullDisk : public EnduranceTest {
protected:
    FullDisk() {
        environment().storageDirectory = disk_.path() + "/storage";
        launchAndLogIn();
        download(kept_);
    }
    ~FullDisk() override { endRun(); }

    void relaunch() {
        app.launch();
        awaitRestingScreen(segments::kStart);
    }

    /// Whether it got as far as the reader. If not, the user is told.
    bool downloadsWithRoom(const QString& key, qint64 room) {
        SCOPED_TRACE(room);
        const QStringList before = readable();
        disk_.fillLeaving(room);
        errands_.request(key);
        const auto opened = [this] { return app.path().contains(segments::kReader); };
        app.await("the outcome", [&] { return opened() || !app.all<NoticeViewXovel>().empty(); });
        const bool downloaded = opened();
        if (!downloaded) {
            closeNotice(DictionaryKeys::bundleFailedDownload);
        }
        app.awaitRest();
        expectNothingLost(before);

        disk_.clear();
        relaunch();
        expectAgreement();
        return downloaded;
    }

    /// From no room at all to enough, in small steps from where the file fits and the database doesn't.
    void sweep(const std::function<QString()>& nextIssue) {
        constexpr qint64 kAlmostABundle = 220'000;
        constexpr qint64 kStep = 8192;
        int failures = 0;
        for (qint64 room = 0; !HasFailure(); room = std::max(room + kStep, kAlmostABundle), ++failures) {
            const QString key = nextIssue();
            relaunch();
            if (downloadsWithRoom(key, room)) {
                break;
            }
        }
        EXPECT_GE(failures, 2);
        std::cout << "Result: " << failures << " failures, " << (disk_.mounted() ? "tmpfs" : "RLIMIT_FSIZE")
                  << std::endl;
    }

    SmallDisk disk_;
    const QString kept_ = publishIssue();
};

TEST_F(FullDisk, ADownloadGivesTheNoticeAndLosesNothing) {
    const QString key = publishIssue();
    sweep([&] {
        errands_.remove({key});
        return key;
    });
}

TEST_F(FullDisk, AnUpdateLeavesOneEditionOrTheOther) {
    sweep([&] {
        revise(kept_);
        return kept_;
    });
}

TEST_F(FullDisk, TheAppStartsAndReadsAndDeletes) {
    const QString doomed = publishIssue();
    relaunch();
    download(doomed);
    publishIssue();

    disk_.fillLeaving(0);
    relaunch();
    download(kept_);
    errands_.remove({doomed});
    expectNothingLost({kept_});

    disk_.clear();
    relaunch();
    EXPECT_EQ(readable(), QStringList{kept_});
    expectAgreement();
}

}  // namespace
}  // namespace oblanto
