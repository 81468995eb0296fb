/*
 * Runs the whole program in a process of its own and judges it by its exit code, its events and
 * what it writes to stderr. The start function given to exitCodeOfRun is where a test hooks in: it
 * subscribes to the runtime's events or throws.
 */
#include "platform/window/program.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/window/system_environment.h"
#include "support/device_test.h"
#include "support/real_window.h"

namespace oblanto {
namespace {

int exitCodeOfRun(const std::function<void()>& start) {
    // The folder has to outlive the run, and is removed once the exit code is known.
    const QTemporaryDir storage;
    return exitCodeOf("app",
                      [&] { Program::run(systemEnvironment(storage.path()), QSize(360, 640), start); });
}

TEST(ProgramTest, TheAppLeavesWhenItIsSuspendedAndNotWhenItIsOnlyInactive) {
    QStringList events;
    const int exitCode = exitCodeOfRun([&] {
        Runtime& runtime = Runtime::current();
        runtime.activate().add(runtime.lifetime(), [&] { events << "activate"; });
        runtime.deactivate().add(runtime.lifetime(), [&] { events << "deactivate"; });
        // As a phone tells them: an alert comes and goes, then the app goes away and comes back.
        QTimer::singleShot(0, [] {
            // Inactive comes three times and Suspended once, yet a single deactivate is expected.
            for (const Qt::ApplicationState state :
                 {Qt::ApplicationInactive, Qt::ApplicationActive, Qt::ApplicationInactive,
                  Qt::ApplicationSuspended, Qt::ApplicationInactive, Qt::ApplicationActive}) {
                Q_EMIT qGuiApp->applicationStateChanged(state);
            }
            QGuiApplication::quit();
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(events, testing::ElementsAre("activate", "deactivate", "activate"));
}

TEST(ProgramTest, AnErrorAtStartIsOneLineAndAFailure) {
    onRealDisplay([] {
        testing::internal::CaptureStderr();
        // The line break within the message becomes a space, which keeps the report on one line.
        EXPECT_NE(exitCodeOfRun([] { throw Error("The configuration\nis broken"); }), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "app: The configuration is broken\n");
    });
}

}  // namespace
}  // namespace oblanto
