/*
 * Drives the archive screen by touch: filtering by date and by downloaded state, reloading,
 * deleting, downloading, scrolling and layout. The tests start by publishing issues and logging
 * in, then press buttons and compare the issue numbers in view with those expected. Downloads are
 * held by a stall at the server, so that a test decides when they go on. Numbers and cells are
 * looked up afresh after a step, because the list may have been rebuilt by it.
 */
#include <QDir>
#include <QLineF>

#include "core/navigation/i_view_resolver.h"
#include "journeys/journey_test.h"
#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/runtime/clock.h"
#include "screens/view/archive/date_wheel/date_scroller.h"
#include "screens/view/archive/delete_view.h"
#include "screens/view/archive/filter_view.h"
#include "screens/view/archive/inventory_list_item.h"
#include "screens/view/archive/inventory_view_xovel.h"
#include "screens/view/components/network_state_display.h"
#include "screens/view/dialogs/confirm_view_xovel.h"
#include "screens/view/dialogs/download_view_xovel.h"
#include "support/real_window.h"
#include "toolkit/components/checkbox.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ArchiveJourney : JourneyTest {
    // The issues are published before the launch, so the synchronisation at the login already
    // brings them.
    void openArchive(int issues = 4) {
        publishIssues(issues);
        launchAndLogIn();
        press(symbols::ButtonArchiveGraphic);
    }

    /// Presses a button that leads to the archive, or leaves it up.
    void press(Symbol face) {
        app.press(face);
        app.awaitRest();
        awaitRestingScreen(segments::kInventory);
    }

    /// The numbers of the issues in view.
    std::vector<int> listed() {
        std::vector<int> numbers;
        for (const auto& each : app.all<InventoryListItem>()) {
            numbers.push_back(each->model().issue);
        }
        return numbers;
    }

    // The position in listed() is also the position among the items, as both come from the same
    // query: with 4, 3, 2, 1 in view, issue 3 is at 1. The number must be in view, or the position
    // is one past the end.
    std::shared_ptr<InventoryListItem> cell(int number) {
        const auto numbers = listed();
        return app.all<InventoryListItem>().at(std::ranges::find(numbers, number) - numbers.begin());
    }

    // The bar is searched for inside the one cell, since other cells have bars too. A full bar is
    // 1.
    double progressOf(int number) { return app.the<LoadBar>(cell(number).get())->progress(); }

    // Leaves a download under way with its dialog closed and the archive in front. The count of
    // stalled replies must reach exactly 1, so an earlier stall has to be released before the next
    // call.
    void startStalledDownload(int number) {
        server().deliver(route::kBundle, {.stallAfter = 2000});
        hand().tap(cell(number));
        app.awaitDialog<DownloadViewXovel>();
        app.await("the stall", [&] { return server().stalled() == 1; });
        // Closing the dialog does not end the download, which download() relies on when it
        // releases the server and waits for the status to change.
        app.press(symbols::ButtonCloseGraphic);
        app.awaitScreen(segments::kInventory);
    }

    void download(int number) {
        startStalledDownload(number);
        server().release();
        // The cell is looked up on each try, so a cell replaced in the meantime does no harm.
        app.await("the download", [&] { return cell(number)->status() == InventoryItemStatus::DOWNLOADED; });
        app.awaitRest();
    }

    /// Turns one of the filter's six wheels, row by row, until it shows `value`.
    void turn(int index, const QString& value) {
        const auto wheel = app.all<Turbine>().at(index);
        const QRectF window = wheel->boundsIn(Stage::current());
        // There are at most as many turns as the wheel has values, so a value it lacks ends in the
        // failed assertion below and not in an endless loop. Dragging up by a third of the
        // window's height moves the wheel on by one row.
        for (auto turns = wheel->values().size(); turns > 0 && wheel->currentValue() != value; --turns) {
            hand().drag(window.center(), window.center() - QPointF(0, window.height() / 3), 40);
            app.awaitRest();
        }
        ASSERT_EQ(wheel->currentValue(), value);
    }

    // Ends at rest without expecting a particular screen, because a reload that fails may leave a
    // notice open.
    void reload(Symbol answer) {
        app.press(symbols::ButtonReloadGraphic);
        app.awaitDialog<ConfirmViewXovel>();
        app.press(answer);
        app.awaitRest();
    }
};

TEST_F(ArchiveJourney, TheWheelsFilterByWholeDays) {
    openArchive(5);
    EXPECT_THAT(listed(), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_TRUE(app.shows("Nr 5 / 2012-01-05"));
    // Confirming the wheels as they first stand must leave every issue listed.
    press(symbols::ButtonFilterGraphic);
    press(symbols::ButtonOkGraphic);
    EXPECT_THAT(listed(), ElementsAre(5, 4, 3, 2, 1));

    // Wheels 0 to 2 hold the day, month and year where the range starts, wheels 3 to 5 those where
    // it ends. The range becomes 2 to 4 January 2012. Issue 4 appears at noon on the 4th, so it is
    // listed only if the last day counts to its end.
    turn(0, "2");
    turn(5, "2012");
    turn(4, "JAN");
    turn(3, "4");
    press(symbols::ButtonOkGraphic);
    EXPECT_THAT(listed(), ElementsAre(4, 3, 2)) << "they are published at noon";

    // The range now starts on 2 February and ends on 4 January, so nothing can match.
    turn(1, "FEB");
    press(symbols::ButtonOkGraphic);
    EXPECT_THAT(listed(), IsEmpty());

    // Closing the panel with its own button also lifts the filter.
    press(symbols::ButtonFilterGraphic);
    EXPECT_THAT(app.all<FilterView>(), IsEmpty());
    EXPECT_THAT(listed(), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(ArchiveJourney, TheFilterOffersTheArchivesYearsWhateverIsListed) {
    openArchive(2);
    // The test issues are from 2012.
    QStringList years;
    // The years run from the one before the test issues to the one after the current year: with
    // the clock in 2012 they would be 2011, 2012 and 2013.
    for (int year = 2011; year <= runClock().now().date().year() + 1; ++year) {
        years.append(QString::number(year));
    }
    // The delete panel lists only downloaded issues, of which there are none.
    for (const std::vector<Symbol>& presses : {std::vector{symbols::ButtonFilterGraphic},
                                               {symbols::ButtonTrashGraphic, symbols::ButtonFilterGraphic}}) {
        for (const Symbol each : presses) {
            press(each);
        }
        const auto wheels = app.all<Turbine>();
        ASSERT_EQ(wheels.size(), 6);
        // The year wheels of both ends must agree. The number of presses in the message tells the
        // two routes apart: 1 from the full list, 2 by way of the delete panel.
        EXPECT_EQ(wheels.at(2)->values(), years) << presses.size();
        EXPECT_EQ(wheels.at(5)->values(), years) << presses.size();
        // Closes the filter, so the next route starts without a panel.
        press(symbols::ButtonFilterGraphic);
    }
}

TEST_F(ArchiveJourney, TheTopSlotHoldsTheOpenPanelAndNothingElse) {
    openArchive(1);
    const auto slot = app.the<PanelSlot>();
    // Copies the children at each call, so the checks see the slot as it is after the latest
    // press.
    const auto held = [&] { return std::vector(slot->children().begin(), slot->children().end()); };
    EXPECT_THAT(held(), IsEmpty());
    for (const Symbol panelButton : {symbols::ButtonFilterGraphic, symbols::ButtonTrashGraphic}) {
        // The first press opens the panel and the second closes it, which must leave no child
        // behind.
        press(panelButton);
        EXPECT_THAT(held(), ElementsAre(slot->panel()));
        press(panelButton);
        EXPECT_THAT(held(), IsEmpty());
    }
}

TEST_F(ArchiveJourney, AFilterForDownloadedIssuesOutlastsARefresh) {
    openArchive();
    // Issue 3 is downloaded before issue 1, yet the list below keeps the newest first.
    download(3);
    download(1);
    press(symbols::ButtonFilterGraphic);
    hand().tap(app.the<Checkbox>());
    press(symbols::ButtonOkGraphic);
    EXPECT_THAT(listed(), ElementsAre(3, 1));
    EXPECT_EQ(progressOf(3), 1);

    // The files vanish without the app being told, so issue 3 is still listed as downloaded until
    // it is tapped. The app then asks, and after the refusal issue 3 has dropped out of the
    // filtered list. Issue 1 has lost its file too but stays, as it was not tapped.
    ASSERT_TRUE(QDir(storageFile("bundles")).removeRecursively());
    hand().tap(cell(3));
    app.awaitDialog<ConfirmViewXovel>();
    press(symbols::ButtonRejectGraphic);
    EXPECT_THAT(listed(), ElementsAre(1));
}

TEST_F(ArchiveJourney, AReloadAsksFirstAndAFailedOneLeavesTheList) {
    openArchive(2);
    // Makes a completed reload visible: the list can change from 2, 1 to 3, 2 only if both the new
    // issue and the withdrawal have arrived.
    backend().publish(publisher::testIssue(3));
    backend().withdraw("issue-1");

    reload(symbols::ButtonRejectGraphic);
    EXPECT_THAT(listed(), ElementsAre(2, 1));

    server().serve(route::kFullSync, Reply::error(500));
    reload(symbols::ButtonAcceptGraphic);
    // The old list is still there to show, so the failure brings no notice.
    EXPECT_EQ(app.dialog(), nullptr);
    EXPECT_THAT(listed(), ElementsAre(2, 1));

    server().restore(route::kFullSync);
    reload(symbols::ButtonAcceptGraphic);
    EXPECT_EQ(app.dialog(), nullptr);
    EXPECT_THAT(listed(), ElementsAre(3, 2));
}

TEST_F(ArchiveJourney, AFailureIsToldIfThereIsNothingToShow) {
    openArchive(1);
    // Nothing is downloaded, so the delete panel leaves the list empty, and the failed reload has
    // to be told.
    press(symbols::ButtonTrashGraphic);
    server().serve(route::kFullSync, Reply::error(500));
    reload(symbols::ButtonAcceptGraphic);
    closeNotice(DictionaryKeys::invocationError);
}

TEST_F(ArchiveJourney, MarkedIssuesAreDeleted) {
    openArchive();
    for (const int number : {1, 2, 3}) {
        download(number);
    }
    press(symbols::ButtonTrashGraphic);
    EXPECT_THAT(listed(), ElementsAre(3, 2, 1));
    // The second tap on issue 2 takes its mark away, which leaves 1 and 3 to be deleted.
    for (const int number : {1, 2, 3, 2}) {
        hand().tap(cell(number));
    }
    EXPECT_TRUE(app.the<DeletablePublicationCoverImage>(cell(1).get())->selected());

    press(symbols::ButtonOkGraphic);

    EXPECT_THAT(app.all<DeleteView>(), IsEmpty());
    // With the panel gone the whole archive is back, issue 4 included. Deleting removes the
    // downloads and keeps the issues listed.
    ASSERT_THAT(listed(), ElementsAre(4, 3, 2, 1));
    EXPECT_THAT((std::array{progressOf(3), progressOf(2), progressOf(1)}), ElementsAre(0, 1, 0));
    // The one file left is the bundle of issue 2.
    EXPECT_EQ(QDir(storageFile("bundles")).entryList(QDir::Files).size(), 1);
}

TEST_F(ArchiveJourney, EveryWayOutOfDeleteModeLetsTapsOpenIssuesAgain) {
    openArchive();
    download(2);
    for (const Symbol way : {symbols::ButtonOkGraphic, symbols::ButtonTrashGraphic,
                             symbols::ButtonFilterGraphic, symbols::ButtonBackGraphic}) {
        SCOPED_TRACE(way.name);
        press(symbols::ButtonTrashGraphic);
        // Not press(), which waits for the archive: the back button leads out of it.
        app.press(way);
        app.awaitRest();
        if (way == symbols::ButtonBackGraphic) {
            press(symbols::ButtonArchiveGraphic);
        }
        EXPECT_THAT(app.all<DeleteView>(), IsEmpty());

        // Were delete mode still on, the tap would mark the cell and the reader would never come.
        // Issue 2 is already downloaded, so it opens at once.
        hand().tap(cell(2));
        awaitRestingScreen(segments::kReader);
        app.root().context().injector().get<IViewResolver>()->retrace();
        awaitRestingScreen(segments::kInventory);
    }
}

TEST_F(ArchiveJourney, ComingBackDuringADownloadFollowsIt) {
    openArchive();
    startStalledDownload(3);
    app.await("progress", [&] { return progressOf(3) > 0; });
    // A weak pointer shows whether the cell has been freed, where a shared one would keep it
    // alive.
    const std::weak_ptr<InventoryListItem> firstCell = cell(3);
    app.press(symbols::ButtonBackGraphic);
    app.awaitScreen(segments::kStart);
    app.press(symbols::ButtonArchiveGraphic);
    app.awaitScreen(segments::kInventory);
    // The four new cells must be in place before the download goes on, so that the full bar below
    // can come only from a new cell taking up a download it did not start.
    app.await("the covers", [&] { return app.all<LoadBar>().size() == 4; });
    EXPECT_TRUE(firstCell.expired());

    server().release();

    app.await("a full bar", [&] { return progressOf(3) == 1; });
    app.awaitRest();
    EXPECT_EQ(app.the<CornerStatus>(cell(3).get())->currentFrame(), CornerStatus::NONE);
    // The finished download must not open the reader by itself.
    EXPECT_EQ(app.path(), "/inventory/");
}

TEST_F(ArchiveJourney, OnlyAShortAndStillTouchIsATap) {
    openArchive();
    const QPointF spot = sim::Spot(cell(1)).point;
    // A movement of 3 mm is too far for a tap and a touch of 400 ms is too long, so neither may
    // ask for a bundle. The movement of 2 mm further down still counts as a tap.
    hand().swipe(spot, spot + QPointF(Units::mmToPx(3_mm), 0));
    hand().press(spot);
    advance(400ms);
    hand().lift();
    app.awaitRest();
    EXPECT_THAT(server().requests(route::kBundle), IsEmpty());

    hand().swipe(spot, spot + QPointF(Units::mmToPx(2_mm), 0));
    app.awaitScreen(segments::kReader);
}

TEST_F(ArchiveJourney, CoversFarOutOfViewGiveBackTheirPicturesAndReturnAsTheyWere) {
    openArchive(60);
    // Holding on to this one cover lets the test count the pictures beneath it even after its cell
    // has left the view.
    const auto newest = app.the<PublicationCoverImage>(cell(60).get());
    const auto look = [&] {
        return hand().screenshot().copy({newest->localToGlobal({}).toPoint(),
                                         QSizeF(newest->bounds().width(), newest->height()).toSize()});
    };
    const QImage before = look();
    const auto scrollTo = [&](int number, QPointF from, QPointF to) {
        // An issue counts as reached once it is listed, which may be at the very edge, so one more
        // drag follows. The limit of 20 pulls keeps an issue that never turns up from hanging the
        // test.
        for (int pulls = 0; pulls < 20 && std::ranges::count(listed(), number) == 0; ++pulls) {
            hand().drag(from, to);
            app.awaitRest();
        }
        hand().drag(from, to);
        app.awaitRest();
    };

    scrollTo(1, {384, 900}, {384, 300});
    EXPECT_THAT(app.all<Bitmap>(newest.get()), IsEmpty());

    // Without the publisher, the picture can come back only from what the device has kept.
    server().setOnline(false);
    scrollTo(60, {384, 300}, {384, 900});
    EXPECT_EQ(app.all<Bitmap>(newest.get()).size(), 1);
    EXPECT_TRUE(look() == before);
}

TEST_F(ArchiveJourney, ThePanelsAndTheGridFitEveryDeviceEitherWayUpAtAnyRatio) {
    for (const double ratio : {1.0, 2.0}) {
        atPixelRatio(ratio, [&] {
            publishIssues(9);
            launchAndLogIn();
            // The relaunches below show the stored issues and need no publisher.
            server().setOnline(false);
            for (const auto& [model, coverHeight] : {std::pair(sim::DeviceModel::Phone, 112.0),
                                                     {sim::DeviceModel::Tablet, 205},
                                                     {sim::DeviceModel::TabletHd, 410}}) {
                SCOPED_TRACE(qPrintable(nameOf(model)));
                // Set before the launch, so that the app starts on this device.
                environment().device = deviceInfoOf(model);
                app.launch();
                awaitRestingScreen(segments::kStart);
                press(symbols::ButtonArchiveGraphic);
                // A cell is 0.79 times as wide as its cover is high, within 2: a height of 205
                // gives about 162.
                EXPECT_NEAR(app.all<InventoryListItem>().at(0)->width(), coverHeight * 0.79, 2);

                for (const Symbol panelButton : {symbols::ButtonFilterGraphic, symbols::ButtonTrashGraphic}) {
                    press(panelButton);
                    // Two turns measure both ways up and bring the device back to how it was held.
                    for (int turn = 0; turn < 2; ++turn) {
                        hand().rotate();
                        const Stage& stage = Stage::current();
                        // Everything is measured in the stage's coordinates, so bounds from
                        // different parents can be compared.
                        const QRectF slot = app.the<PanelSlot>()->boundsIn(stage);
                        const QRectF panel = app.the<PanelSlot>()->panel()->boundsIn(stage);
                        EXPECT_EQ(slot.width(), stage.stageWidth());
                        EXPECT_LE(QLineF(panel.center(), slot.center()).length(), 1);
                        EXPECT_FALSE(panel.intersects(app.the<NetworkStateDisplay>()->boundsIn(stage)));
                        EXPECT_NEAR(app.the<BottomBar>()->boundsIn(stage).bottom(), stage.stageHeight(), 1);
                        for (const auto& each : app.all<InventoryListItem>()) {
                            EXPECT_LE(each->boundsIn(stage).right(), stage.stageWidth());
                        }
                        expectTheWindowToShowTheStage();
                    }
                }
            }
        });
    }
}

}  // namespace
}  // namespace oblanto
