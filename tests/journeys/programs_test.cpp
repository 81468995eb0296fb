/*
 * Runs the built programs as separate processes and judges them from outside, by exit code, error
 * output, window size and what the screen shows. The simulator must explain a failed start in one
 * line, and the programs must open windows of the right size. For the reader, a simulated twin
 * goes through the same steps in this process and supplies both the expected picture and the place
 * to click.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <QtCore/qtestsupport_core.h>

#include "core/navigation/segments.h"
#include "platform/runtime/system_device.h"
#include "screens/view/dialogs/notice_view_xovel.h"
#include "simulator/device/x_display.h"
#include "simulator/driver/app_driver.h"
#include "support/device_test.h"
#include "support/real_window.h"

namespace oblanto {
namespace {

using testing::HasSubstr;

/// The programs beside the tests, or those in the directory that OBLANTO_PROGRAMS names.
QString programPath(const QString& name) {
    // The variable replaces the directory alone, so the programs keep their names there.
    return qEnvironmentVariable("OBLANTO_PROGRAMS", QCoreApplication::applicationDirPath()) + "/" + name;
}

/// One of the programs as newly installed, with no way to the hosts of its embedded configuration.
class FreshInstallation {
public:
    // An empty data directory makes the installation new, and the proxy setting keeps https
    // requests on this machine. Both must be set before the start, when the process receives its
    // environment.
    FreshInstallation(const QString& program, const QStringList& arguments, QProcessEnvironment environment) {
        environment.insert("XDG_DATA_HOME", data_.path());
        environment.insert("https_proxy", "http://127.0.0.1:9");
        process_.setProcessEnvironment(environment);
        process_.start(programPath(program), arguments);
    }

    // Waits for the program to end, so that it no longer uses the directory that data_ removes
    // afterwards.
    ~FreshInstallation() {
        process_.terminate();
        process_.waitForFinished();
    }

private:
    QTemporaryDir data_;
    QProcess process_;
};

/// Whether the X server's screen comes to show `expected`, but for the rounding of a few pixels.
bool screenComesToShow(const QImage& expected) {
    // In grey levels: where 200 is expected, 188 to 212 pass and 213 does not.
    constexpr int kTolerance = 12;
    const auto shown = [&] {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow().toImage();
        // Every second pixel of every second row is compared, a quarter of the picture.
        for (int y = 0; y < expected.height(); y += 2) {
            for (int x = 0; x < expected.width(); x += 2) {
                if (std::abs(qGray(screen.pixel(x, y)) - qGray(expected.pixel(x, y))) > kTolerance) {
                    return false;
                }
            }
        }
        return true;
    };
    // Grabs the screen again until it matches or a minute has passed, as the program draws in its
    // own time.
    return QTest::qWaitFor(shown, 60'000);
}

TEST(ProgramsTest, WhatKeepsTheSimulatorFromStartingIsSaidInOneLine) {
    // The cases run without a display unless they name a platform, as the last one does. The ratio
    // 3 is refused because the simulator's screen is 768 x 1024, and 1024 / 3 is not whole.
    const struct {
        QStringList arguments;
        const char* reason;
        const char* platform = "offscreen";
    } cases[] = {
        {{"--frobnicate"}, "frobnicate"},
        {{"stray"}, "stray"},
        {{"--device"}, "--device"},
        {{"--device", "watch"}, "unknown device 'watch'"},
        {{"--pixel-ratio", "0"}, "pixel ratio '0'"},
        {{"--pixel-ratio", "two"}, "pixel ratio 'two'"},
        {{"--pixel-ratio", "3"}, "no whole number of logical pixels"},
        {{"--config", "/no/such.xml"}, "cannot read '/no/such.xml'"},
        {{"--trust", "/dev/null"}, "no certificate"},
        {{"--storage", "/dev/null/below"}, "storage directory"},
        {{}, "no display", "xcb"},
    };
    for (const auto& [arguments, reason, platform] : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Makes the xcb case fail even where the tests themselves have a display.
        environment.remove("DISPLAY");
        environment.insert("QT_QPA_PLATFORM", platform);
        const ProgramResult result = runProgram(programPath("oblanto-simulator"), arguments, environment);
        EXPECT_EQ(result.exitCode, 1) << reason;
        EXPECT_THAT(result.errors.toStdString(), HasSubstr(reason));
        // Counting line ends catches any further output beside the reason.
        EXPECT_EQ(result.errors.count('\n'), 1) << qPrintable(result.errors);
    }
}

TEST(ProgramsTest, EachProgramOpensAWindowOfItsScreensSize) {
    const struct {
        const char* program;
        QStringList arguments;
        const char* geometry;
    } cases[] = {
        {"oblanto-reader", {}, "1280x1100"},
        {"oblanto-simulator", {}, "768x1024"},
        {"oblanto-simulator", {"--landscape"}, "1024x768"},
        {"oblanto-simulator", {"--pixel-ratio", "2"}, "768x1024"},
    };
    for (const auto& [program, arguments, geometry] : cases) {
        // A display of its own for each case, so the search below cannot find another program's
        // window. Declared before the program, it also outlives it.
        const XDisplay display;
        const FreshInstallation app(program, arguments, display.environment());

        // The search waits until a visible window with a name appears, and then prints its size.
        const ProgramResult window =
            runProgram("xdotool", {"search", "--sync", "--onlyvisible", "--name", ".", "getwindowgeometry"},
                       display.environment());

        EXPECT_THAT(window.output.toStdString(), HasSubstr(geometry)) << program;
    }
}

// The same app on a simulated copy of the screen says what the program must show, and where to click.
TEST(ProgramsTest, TheShippedAppReachesItsLoginScreen) {
    onRealDisplay([] {
        const FreshInstallation reader("oblanto-reader", {}, QProcessEnvironment::systemEnvironment());
        sim::SimulatedDevice twin;
        // The twin takes on the real screen's properties, so that the two pictures can be compared
        // pixel by pixel.
        twin.environment().device = systemDeviceInfo();
        // Points the twin's hosts at this machine, so it finds itself offline just as the program
        // does behind its proxy.
        twin.configure(contentOf(":/assets/config.xml").replace("https://", "https://127.0.0.1:9/"), {});
        sim::AppDriver app(twin);
        app.launch();

        app.awaitDialog<NoticeViewXovel>();
        ASSERT_TRUE(screenComesToShow(twin.hand().screenshot())) << "no notice that the device is offline";

        // The twin's layout equals the program's, so the button's place in the twin is where to
        // click on the screen.
        const QPoint close = sim::Spot(app.button(symbols::ButtonCloseGraphic)).point.toPoint();
        runProgram("xdotool",
                   {"mousemove", QString::number(close.x()), QString::number(close.y()), "click", "1"});
        // The twin must take the same step, or its screenshot would still show the notice.
        app.press(symbols::ButtonCloseGraphic);
        app.awaitScreen(segments::kLogin);
        EXPECT_TRUE(screenComesToShow(twin.hand().screenshot())) << "no login screen";
    });
}

}  // namespace
}  // namespace oblanto
