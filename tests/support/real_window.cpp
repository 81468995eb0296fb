/*
 * Runs the app in a real X window and works it from the same process, through the xdotool program,
 * while a nested event loop keeps the app going. Display and pixel ratio are settled when a
 * process starts, so onRealDisplay and atPixelRatio pass them to a new process in environment
 * variables. That process runs the same test from its beginning, finds the variables set and calls
 * the body itself.
 */
#include "support/real_window.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

#include "platform/window/stage_window.h"
#include "platform/window/system_environment.h"
#include "simulator/device/x_display.h"

namespace oblanto {
namespace {

constexpr auto kMarker = "OBLANTO_TEST_ON_REAL_DISPLAY";
constexpr auto kPixelRatio = "OBLANTO_TEST_PIXEL_RATIO";
constexpr auto kLeakCheckerCrashed = "Tracer caught signal";
constexpr auto kPatience = 60s;
constexpr int kDragSteps = 8;

/// Whether GoogleTest's report of the run says that `test` passed, whatever the process's end.
bool passedIn(const QString& output, const QString& test) {
    // The name may be followed by a time, as in "A.b (3 ms)", or by a comma and a parameter.
    // Checking that next character keeps "A.bc" from counting as "A.b".
    const auto reports = [&](const QString& line, const QString& verdict) {
        const QString start = verdict + test;
        return line == start || line.startsWith(start + ' ') || line.startsWith(start + ',');
    };
    const QStringList lines = output.split('\n');
    return std::ranges::any_of(lines, [&](const QString& line) { return reports(line, "[       OK ] "); }) &&
           std::ranges::none_of(lines, [&](const QString& line) { return reports(line, "[  FAILED  ] "); });
}

}  // namespace

RealWindow::RealWindow(sim::DeviceModel model, const std::function<void(Environment&)>& prepare) {
    Environment environment = systemEnvironment(storage_.path());
    environment.device = sim::deviceInfoOf(model);
    environment.launchUrl = [](const QUrl& /*url*/) { return true; };
    if (prepare) {
        prepare(environment);
    }
    runtime_ = std::make_unique<Runtime>(std::move(environment));
    runtime_->uncaughtError().add(runtime_->lifetime(), [](const Error& error) {
        ADD_FAILURE() << "Uncaught error: " << error.what();
    });
    window_ = std::make_unique<StageWindow>(runtime_->device().screenResolution);
    window_->open();
    // Keys go to whichever window has the focus, so no input may be sent before this one is
    // active.
    EXPECT_TRUE(waitUntil([&] { return window_->isExposed() && window_->isActive(); }));
}

// Defined here because deleting the window needs the complete StageWindow, which the header only
// declares. The window goes first, then the runtime, then the storage directory.
RealWindow::~RealWindow() = default;

bool RealWindow::waitUntil(const std::function<bool()>& condition) {
    QEventLoop loop;
    QTimer poll;
    const QDeadlineTimer deadline(kPatience);
    // The condition is tried before the deadline is looked at, so one that comes true at the last
    // moment still counts. The first try comes after 5 ms, even if the condition holds already.
    poll.callOnTimeout([&] {
        if (const bool holds = condition(); holds || deadline.hasExpired()) {
            poll.stop();
            loop.exit(holds ? EXIT_SUCCESS : EXIT_FAILURE);
        }
    });
    poll.start(5ms);
    return loop.exec() == EXIT_SUCCESS;
}

// At a ratio of 2, the window position (10, 20.4) becomes the pixel (20, 41).
void RealWindow::pointAt(sim::Spot spot) {
    // xdotool counts the X server's pixels, which are device pixels.
    const QPoint pixel = (window_->positionOf(spot.point) * window_->devicePixelRatio()).toPoint();
    xdotool({"mousemove", "--window", windowId(), QString::number(pixel.x()), QString::number(pixel.y())});
}

void RealWindow::click(sim::Spot spot) {
    pointAt(spot);
    xdotool({"click", "1"});
}

void RealWindow::drag(sim::Spot from, sim::Spot to) {
    pointAt(from);
    xdotool({"mousedown", "1"});
    // Begins at 1, since the pointer is already at the start, and ends at 8 / 8, which is the
    // target itself. A drag from x = 0 to x = 80 passes 10, 20 and so on.
    for (int step = 1; step <= kDragSteps; ++step) {
        pointAt(from.point + (to.point - from.point) * step / kDragSteps);
    }
    xdotool({"mouseup", "1"});
}

void RealWindow::pinch(sim::Spot spot, int notches) {
    pointAt(spot);
    // X reports the wheel as button 4 for up and 5 for down. For -3 notches this clicks button 5
    // three times, with Ctrl held throughout by the one command.
    xdotool({"keydown", "ctrl", "click", "--repeat", QString::number(std::abs(notches)), "--delay", "20",
             notches > 0 ? "4" : "5", "keyup", "ctrl"});
}

void RealWindow::type(const QString& text) {
    // The dashes keep a text that begins with one from being read as an option.
    xdotool({"type", "--", text});
}

void RealWindow::pressKeys(const QStringList& keys) {
    xdotool(QStringList("key") + keys);
}

void RealWindow::resize(QSize size) {
    xdotool({"windowsize", windowId(), QString::number(size.width()), QString::number(size.height())});
}

void RealWindow::xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }));
    // UnknownError is what QProcess reports when nothing went wrong. A program that couldn't be
    // started is also NotRunning, so it passes the wait above and is caught here.
    EXPECT_TRUE(process.error() == QProcess::UnknownError && process.exitCode() == 0)
        << "xdotool " << qPrintable(arguments.join(' ')) << ": " << process.readAllStandardError().data();
}

QSize RealWindow::size() const {
    return window_->size() * window_->devicePixelRatio();
}

QImage RealWindow::screenshot() const {
    return window_->screen()->grabWindow(window_->winId()).toImage();
}

QString RealWindow::windowId() const {
    return QString::number(window_->winId());
}

void onRealDisplay(const std::function<void()>& body) {
    if (isOnRealDisplay()) {
        body();
        return;
    }
    // Must outlive runTestAgain, which returns only when the other process, whose windows are on
    // this display, has ended.
    const XDisplay display;
    QProcessEnvironment environment = display.environment();
    environment.insert(kMarker, "1");
    runTestAgain(environment);
}

void atPixelRatio(double ratio, const std::function<void()>& body) {
    // A process started for one ratio runs only the body meant for it.
    if (qEnvironmentVariableIsSet(kPixelRatio)) {
        if (pixelRatioOfThisProcess() == ratio) {
            body();
        }
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Written with six significant digits and compared exactly on the other side, so a ratio has
    // to be a short decimal: 1.25 comes back as 1.25.
    environment.insert(kPixelRatio, QString::number(ratio));
    runTestAgain(environment);
}

void runTestAgain(const QProcessEnvironment& environment) {
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    const QString test = QString("%1.%2").arg(info.test_suite_name(), info.name());
    const auto run = [&] {
        return runProgram(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test}, environment);
    };
    ProgramResult result = run();
    // LeakSanitizer stops every thread to look for leaks, and its tracer now and then crashes while the web
    // engine's threads come and go. After a test that passed, that says nothing of the test, which then runs
    // once more; after one that failed, a second run could only hide the failure.
    if (result.exitCode != 0 && result.errors.contains(kLeakCheckerCrashed) &&
        passedIn(result.output, test)) {
        std::cout << qUtf8Printable(test)
                  << " ran again, since the leak checker crashed after it had passed. "
                  << "The first run wrote:\n"
                  << qUtf8Printable(result.output + result.errors) << std::endl;
        result = run();
    }
    EXPECT_EQ(result.exitCode, 0) << qUtf8Printable(result.output + result.errors);
}

bool isOnRealDisplay() {
    return qEnvironmentVariableIsSet(kMarker);
}

double pixelRatioOfThisProcess() {
    bool valid = false;
    const double ratio = qEnvironmentVariable(kPixelRatio).toDouble(&valid);
    // An unset variable or one that is no number counts as 1.
    return valid ? ratio : 1;
}

}  // namespace oblanto
