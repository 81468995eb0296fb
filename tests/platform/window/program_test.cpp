#include "platform/window/program.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>

#include "platform/window/system_environment.h"
#include "simulator/device/x_display.h"
#include "support/device_test.h"
#include "support/real_window.h"

namespace oblanto {
namespace {

int exitCodeOfRun(const std::function<void()>& start) {
    const QTemporaryDir storage;
    return exitCodeOf("app",
                      [&] { Program::run(systemEnvironment(storage.path()), QSize(360, 640), start); });
}

TEST(ProgramTest, TheAppIsActivatedOnceAtStartAndDeactivatedWhenItLosesTheFront) {
    onRealDisplay([] {
        QStringList events;
        const int exitCode = exitCodeOfRun([&] {
            Runtime& runtime = Runtime::current();
            runtime.activate().add(runtime.lifetime(), [&] { events << "activate"; });
            runtime.deactivate().add(runtime.lifetime(), [&] {
                events << "deactivate";
                QGuiApplication::quit();
            });
            QWindow* window = QGuiApplication::topLevelWindows().constFirst();
            QObject::connect(window, &QWindow::activeChanged, [window] {
                runProgram("xdotool", {"windowunmap", QString::number(window->winId())});
            });
        });
        EXPECT_EQ(exitCode, 0);
        EXPECT_THAT(events, testing::ElementsAre("activate", "deactivate"));
    });
}

TEST(ProgramTest, AnErrorAtStartIsOneLineAndAFailure) {
    onRealDisplay([] {
        testing::internal::CaptureStderr();
        EXPECT_NE(exitCodeOfRun([] { throw Error("The configuration\nis broken"); }), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "app: The configuration is broken\n");
    });
}

}  // namespace
}  // namespace oblanto
