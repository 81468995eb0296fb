#pragma once

#include "core/app/resources.h"
#include "core/navigation/segments.h"
#include "core/net/network_state.h"
#include "publisher/issues/test_issues.h"
#include "screens/view/dialogs/notice_view_xovel.h"
#include "simulator/device/monitor.h"
#include "simulator/driver/app_driver.h"
#include "support/backend_test.h"

namespace oblanto {

/// A test of the whole wired app against a publisher of its own, by touch and key.
class JourneyTest : public BackendTest {
protected:
    /// Publishes the test issues 1 to `count`; the last is the newest.
    void publishIssues(int count) {
        for (int number = 1; number <= count; ++number) {
            backend().publish(publisher::testIssue(number));
        }
    }

    /// Launches the app for the first time, logs in, and waits until the start screen is at rest.
    void launchAndLogIn() {
        app.launch();
        app.logIn(backend().account().user, backend().account().password);
        awaitRestingScreen(segments::kStart);
    }

    void awaitRestingScreen(const QString& path) {
        app.awaitScreen(path);
        app.awaitRest();
    }

    /// Expects a notice with this message, and closes it.
    void closeNotice(DictionaryKey message) {
        EXPECT_EQ(app.texts(app.awaitDialog<NoticeViewXovel>().get()), QStringList{messageFor(message)});
        app.press(symbols::ButtonCloseGraphic);
    }

    /// Takes the publisher on or off the network, and waits until the app has noticed.
    void setOnline(bool online) {
        server().setOnline(online);
        Runtime::current().networkChange().dispatch();
        app.await("the network", [&] { return NetworkState::current().online() == online; });
    }

    /// A window at this process's pixel ratio (see `atPixelRatio`) must show what the stage does, to the
    /// pixel.
    void expectTheWindowToShowTheStage() {
        const QImage stage = hand().screenshot();
        EXPECT_TRUE(sim::Monitor(*this).picture().convertToFormat(stage.format()) == stage)
            << qPrintable(app.path());
    }

    sim::AppDriver app{*this};
};

}  // namespace oblanto
