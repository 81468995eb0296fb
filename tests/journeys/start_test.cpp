/*
 * Follows the app from its launch through login and sync to the start screen, and from there into
 * downloads. The server is told to stall, cut or go offline before the step that is to meet the
 * fault, and is released or restored when the test wants to go on. Most waits are for a named
 * condition, so the tests do not depend on how long a step takes. Launching again within a test
 * stands for a restart, which keeps the stored login. The keyring tests add launches whose files
 * lie in different places.
 */
#include <QStandardPaths>
#include <QTemporaryDir>

#include "journeys/journey_test.h"
#include "platform/display/stage.h"
#include "screens/view/components/network_state_display.h"
#include "screens/view/dialogs/busy_view_xovel.h"
#include "screens/view/dialogs/confirm_view_xovel.h"
#include "screens/view/dialogs/download_view_xovel.h"
#include "screens/view/dialogs/notice_view_xovel.h"
#include "screens/view/start/top_ten_item.h"
#include "support/own_keyring.h"
#include "support/real_window.h"
#include "toolkit/components/stage_text_input.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

struct StartJourney : JourneyTest {
    StartJourney() { publishIssues(2); }

    // Cells are replaced when the start screen is built again, so the newest one is looked up on
    // each call and not kept.
    std::shared_ptr<TopTenItem> newest() { return app.all<TopTenItem>().at(0); }
    int badgeOfNewest() { return app.the<CornerStatus>(newest().get())->currentFrame(); }

    void startStalledDownload() {
        launchAndLogIn();
        // The stall has to be arranged before the tap that asks for the bundle. The helper returns
        // once the dialog is up and the server is holding the one download, so each test starts
        // from the same point.
        server().deliver(route::kBundle, {.stallAfter = 2000});
        hand().tap(newest());
        app.awaitDialog<DownloadViewXovel>();
        app.await("the stall", [&] { return server().stalled() == 1; });
    }
};

TEST_F(StartJourney, AWrongPasswordIsToldAndTheRightOneLeadsToTheCovers) {
    app.launch();
    app.awaitScreen(segments::kLogin);
    hand().tap(app.all<StageTextInput>().at(0));
    hand().type(backend().account().user + "\n");
    // With a user name but no password there is nothing to submit yet, so the line break after the
    // name must not log in.
    EXPECT_FALSE(app.button(symbols::ButtonOkGraphic)->enabled());
    // The added letter makes the password wrong by one character at its end, which a single
    // backspace can put right later.
    hand().type(backend().account().password + "ö\n");

    app.awaitDialog<NoticeViewXovel>();
    // These keys must not reach the fields behind the notice. Otherwise the line break would send
    // a second login, and one backspace would no longer be enough to restore the password.
    hand().type("typed under the dialog\n");
    closeNotice(DictionaryKeys::loginInvalidCredentials);
    EXPECT_EQ(server().requests(route::kLogIn).size(), 1);

    hand().tap(app.all<StageTextInput>().at(1));
    hand().pressKey(Qt::Key_End);
    hand().type("\b");
    app.press(symbols::ButtonOkGraphic);
    awaitRestingScreen(segments::kStart);
    EXPECT_THAT(app.texts(), ElementsAre("Nr 2 / 2012-01-02", "Nr 1 / 2012-01-01"));
    EXPECT_TRUE(app.all<NetworkStateDisplay>().empty());
}

TEST_F(StartJourney, OfflineItTakesAStoredKeyToGetIn) {
    // Without a stored key the app cannot get in while it is offline, so a notice and then the
    // login screen are expected.
    server().setOnline(false);
    app.launch();
    closeNotice(DictionaryKeys::loginAborted);
    app.awaitScreen(segments::kLogin);
    server().setOnline(true);
    launchAndLogIn();

    // Now that the login has left a key, both launches reach the covers without asking. The
    // network display is there only in the offline round.
    for (const bool online : {true, false}) {
        server().setOnline(online);
        app.launch();
        awaitRestingScreen(segments::kStart);
        EXPECT_TRUE(app.shows("Nr 2"));
        EXPECT_EQ(app.all<NetworkStateDisplay>().empty(), online);
    }
}

TEST_F(StartJourney, APublisherWithNothingOnOfferIsExplained) {
    backend().withdraw("issue-1");
    backend().withdraw("issue-2");
    app.launch();
    app.logIn(backend().account().user, backend().account().password);
    closeNotice(DictionaryKeys::startNoAvailableItems);
    app.awaitScreen(segments::kStart);
}

TEST_F(StartJourney, TheAppCanBeQuitUnderABusyDialog) {
    server().deliver(route::kSync, {.stall = true});
    app.launch();
    app.logIn(backend().account().user, backend().account().password);
    app.await("the stall", [&] { return server().stalled() == 1; });
    app.awaitDialog<BusyViewXovel>();

    server().restore(route::kSync);
    // The app is launched again while the busy dialog of the stalled sync is still up, which ends
    // the first run in the middle of its work.
    app.launch();
    awaitRestingScreen(segments::kStart);
    EXPECT_TRUE(app.shows("Nr 2"));
}

TEST_F(StartJourney, ADragOfTheStripOpensNothingAndAStillScreenRunsNoFrames) {
    publishIssues(12);
    launchAndLogIn();
    // Twelve issues are on offer, but the strip holds ten of them.
    ASSERT_EQ(app.all<TopTenItem>().size(), 10);
    const QRectF before = newest()->boundsIn(Stage::current());

    // The strip was laid out before its covers came, and another layout must not move it.
    hand().rotate();
    hand().rotate();
    EXPECT_EQ(newest()->boundsIn(Stage::current()).top(), before.top());

    hand().drag({300, 550}, {200, 550});
    app.awaitRest();

    // The drag covers 100 units to the left, from 300 to 200, and the strip must have followed it
    // by that much.
    EXPECT_NEAR(newest()->boundsIn(Stage::current()).left(), before.left() - 100, 1);
    EXPECT_TRUE(server().requests(route::kBundle).empty());
    const qint64 frames = FrameLoop::current().frameCount();
    // Thirty seconds pass on a screen where nothing moves, and the frame count must not change.
    advance(30s);
    EXPECT_EQ(FrameLoop::current().frameCount(), frames);
}

TEST_F(StartJourney, AShortStripStartsAtTheLeftOfItsBandEitherWayUp) {
    launchAndLogIn();
    for (int turn = 0; turn < 2; ++turn) {
        const Stage& stage = Stage::current();
        SCOPED_TRACE(stage.stageWidth());
        const auto cells = app.all<TopTenItem>();
        ASSERT_EQ(cells.size(), 2);
        // Two covers do not fill the strip. They are to start at its left margin, not in its
        // middle, in portrait as in landscape.
        EXPECT_EQ(cells.at(0)->boundsIn(stage).left(), 10);
        hand().rotate();
        app.awaitRest();
    }
}

TEST_F(StartJourney, ADownloadCanBeCancelledAndRestartedAndThenOpensTheIssue) {
    startStalledDownload();
    app.await("progress", [&] { return app.the<LoadBar>()->progress() > 0.01; });
    app.press(symbols::ButtonHelpGraphic);
    // The help button lies under the download dialog, so pressing it must not lead away from the
    // start screen.
    EXPECT_EQ(app.path(), "/start/");

    app.press(symbols::ButtonCancelGraphic);
    // The count of stalled answers falls to 0 when the app drops its connection, which shows that
    // cancelling also ends the transfer.
    app.await("the hang-up", [&] { return server().stalled() == 0; });
    EXPECT_FALSE(app.button(symbols::ButtonCancelGraphic)->enabled());
    // From here on the server answers in full, so the second request can finish. Together with the
    // cancelled one that makes two.
    server().release();
    app.press(symbols::ButtonDownloadGraphic);

    app.awaitScreen(segments::kReader);
    EXPECT_EQ(server().requests(route::kBundle).size(), 2);
}

TEST_F(StartJourney, AClosedDownloadGoesOnAndLaterCellsFollowIt) {
    startStalledDownload();
    // Held weakly, so that the test itself does not keep the old cell alive. The visit to the info
    // screen must do away with it, and the badge is then followed on the cell that took its place.
    const std::weak_ptr<TopTenItem> firstCell = newest();
    app.press(symbols::ButtonCloseGraphic);
    app.press(symbols::ButtonHelpGraphic);
    app.awaitScreen(segments::kInfo);
    app.press(symbols::ButtonBackGraphic);
    app.awaitScreen(segments::kStart);
    app.await("the covers", [&] { return app.shows("Nr 2"); });
    EXPECT_TRUE(firstCell.expired());
    EXPECT_EQ(badgeOfNewest(), CornerStatus::DOWNLOADABLE);

    server().release();

    app.await("the badge to go", [&] { return badgeOfNewest() == CornerStatus::NONE; });
    app.awaitRest();
    // As its dialog was closed, the finished download must not open the reader, unlike a download
    // whose dialog is still up.
    EXPECT_EQ(app.path(), "/start/");
}

TEST_F(StartJourney, AFailedDownloadIsTold) {
    launchAndLogIn();
    server().deliver(route::kBundle, {.cutAfter = 2000});
    hand().tap(newest());
    closeNotice(DictionaryKeys::bundleFailedDownload);
    app.awaitScreen(segments::kStart);
    // A download that was cut off must not count as complete, so the badge still offers it.
    EXPECT_EQ(badgeOfNewest(), CornerStatus::DOWNLOADABLE);
}

TEST_F(StartJourney, ScreensAndDialogsFitEveryDeviceEitherWayUpAtAnyRatio) {
    for (const double ratio : {1.0, 2.0}) {
        atPixelRatio(ratio, [&] {
            for (const sim::DeviceModel model : sim::kDeviceModels) {
                SCOPED_TRACE(qPrintable(nameOf(model)));
                const auto expectFit = [&] {
                    for (int turn = 0; turn < 2; ++turn) {
                        hand().rotate();
                        const Stage& stage = Stage::current();
                        // One unit of slack on each side allows for rounding when the layout is
                        // scaled to the device.
                        const QRectF room = QRectF({}, stage.size()).adjusted(-1, -1, 1, 1);
                        for (const auto& button : app.all<Button>()) {
                            EXPECT_TRUE(room.contains(button->boundsIn(stage)))
                                << qPrintable(app.path()) << " " << button->face().name;
                        }
                        expectTheWindowToShowTheStage();
                    }
                };
                environment().device = deviceInfoOf(model);
                // Forgetting the devices brings the login screen back for each model, so that its
                // buttons are measured too.
                backend().accounts().forgetDevices();
                // Without free space the tap on a cover leads to a question first, which gives the
                // confirm dialog to measure. Later the space is there and the stalled bundle keeps
                // the download dialog open.
                setFreeSpace(0);
                app.launch();
                app.awaitScreen(segments::kLogin);
                expectFit();
                app.logIn(backend().account().user, backend().account().password);
                awaitRestingScreen(segments::kStart);

                hand().tap(newest());
                app.awaitDialog<ConfirmViewXovel>();
                expectFit();
                app.press(symbols::ButtonRejectGraphic);

                setFreeSpace(1'000'000'000);
                server().deliver(route::kBundle, {.stall = true});
                hand().tap(newest());
                app.awaitDialog<DownloadViewXovel>();
                expectFit();
            }
        });
    }
}

/// On the system's own keyring, which outlives the app's files: a reinstall, a restore onto another device or
/// an update may put them under another path.
struct KeyringJourney : StartJourney {
    /// Launches the app with its files where the system keeps the program's data when that is under
    /// `dataHome`.
    void launchIn(const QString& dataHome) {
        // The data home has to be set first, because the storage set up next depends on where the
        // system keeps the program's data.
        setDataHome(dataHome);
        useSystemStorage(*this);
        app.launch();
    }

    /// The same, with the keyring's entry named by the path of those files, as earlier versions named it.
    void launchEarlierVersionIn(const QString& dataHome) {
        setDataHome(dataHome);
        // The path is worked out at the time of this call, so it already lies under the new data
        // home.
        useSystemStorage(*this, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        app.launch();
    }

    void setDataHome(const QString& dataHome) {
        qputenv("XDG_DATA_HOME", places_.filePath(dataHome).toLocal8Bit());
    }

    // Names such as "installed" become folders in here, and the directory is deleted together with
    // the fixture.
    QTemporaryDir places_;
};

TEST_F(KeyringJourney, TheKeyIsFoundWhereverTheSystemMovesTheAppsFiles) {
    // When this returns true the journey has been run on a bus of its own, and nothing is left to
    // do in this run.
    if (rerunOnOwnBus(environment().storageDirectory, withOwnKeyring())) {
        return;
    }
    launchIn("installed");
    app.logIn(backend().account().user, backend().account().password);
    awaitRestingScreen(segments::kStart);

    // None of the app's files are in this place. Only the key in the keyring can lead past the
    // login.
    launchIn("reinstalled");
    awaitRestingScreen(segments::kStart);
}

TEST_F(KeyringJourney, AKeyKeptUnderTheNameOfTheFilesPathMovesToTheProgramsOwn) {
    if (rerunOnOwnBus(environment().storageDirectory, withOwnKeyring())) {
        return;
    }
    launchEarlierVersionIn("installed");
    app.logIn(backend().account().user, backend().account().password);
    awaitRestingScreen(segments::kStart);

    // The order matters: the launch in "installed" finds the entry under the name of that path and
    // moves it. The launch in "reinstalled" has another path and gets in only because the entry no
    // longer depends on it.
    for (const char* dataHome : {"installed", "reinstalled"}) {
        SCOPED_TRACE(dataHome);
        launchIn(dataHome);
        awaitRestingScreen(segments::kStart);
    }
    // The old name must be gone, not merely copied, so a launch that looks for it ends at the
    // login screen.
    launchEarlierVersionIn("installed");
    app.awaitScreen(segments::kLogin);
}

}  // namespace
}  // namespace oblanto
