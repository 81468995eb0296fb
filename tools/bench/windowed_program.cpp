/*
 * Starts a program on an X display of its own, then judges it by polling screenshots and by
 * reading the kernel's figures for its process. Times count from just before the launch, so they
 * include process startup.
 */
#include "windowed_program.h"

#include <QCoreApplication>
#include <thread>

#include "platform/runtime/error.h"
#include "scenario.h"

namespace oblanto::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 30s;
constexpr auto kPollInterval = 500us;
/// Inside the tablet's window, near the corner that is painted last.
constexpr QPoint kInsideWindow(760, 1016);

}  // namespace

WindowedProgram::WindowedProgram(const QString& name, const QStringList& arguments) {
    process_.setProcessEnvironment(display_.environment());
    start_ = std::chrono::steady_clock::now();
    process_.start(QCoreApplication::applicationDirPath() + "/" + name, arguments);
}

WindowedProgram::~WindowedProgram() {
    // The program is asked to quit and waited for while `display_` still exists, as members are
    // destroyed after this body.
    process_.terminate();
    process_.waitForFinished();
}

double WindowedProgram::awaitScreen(const std::function<bool(const QImage&)>& shows) const {
    const auto elapsed = [this] { return std::chrono::steady_clock::now() - start_; };
    // The clock is read after the test, so the result includes the time that the last look took.
    while (!shows(display_.screen())) {
        if (elapsed() > kPatience) {
            throw Error(process_.program() + " never showed what it should");
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::chrono::duration<double, std::milli>(elapsed()).count();
}

double WindowedProgram::awaitFirstFrame() const {
    return awaitScreen([](const QImage& screen) { return screen.pixelColor(kInsideWindow) != Qt::black; });
}

void WindowedProgram::xdotool(const QString& commands) const {
    runProgram("xdotool", commands.split(' '), display_.environment());
}

double WindowedProgram::peakMegabytes() const {
    // The kernel gives this peak in kB: 204800 becomes 200.
    return processFigure(process_.processId(), "status", "VmHWM") / 1024;
}

double WindowedProgram::bytesRead() const {
    // `rchar` counts what read calls returned, even when it came from the page cache.
    return processFigure(process_.processId(), "io", "rchar");
}

}  // namespace oblanto::bench
