/*
 * Starts an Xvfb process, points an environment at it and maps its frame buffer as an image. The
 * order in the constructor matters: the server reports its display number once it is ready, that
 * number goes into the environment, and then the keyboard is set and the screen mapped.
 */
#include "simulator/device/x_display.h"

#include <csignal>

#include <sys/prctl.h>

#include "platform/runtime/error.h"

namespace oblanto {
namespace {

constexpr int kPatienceMs = 240'000;
constexpr QSize kScreenSize(1280, 1100);

void endWithThisProcess(QProcess& child) {
    // This runs in the child between fork and exec, and the setting survives exec. The child thus
    // gets SIGTERM even if this process crashes and no destructor runs.
    child.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

}  // namespace

XDisplay::XDisplay() {
    endWithThisProcess(server_);
    // With -displayfd 1 the server picks a free display and writes its number to standard output.
    // Without -noreset it would reset when its last client leaves, and so lose the keyboard layout
    // as soon as setxkbmap ends.
    const QString format = QString("%1x%2x24").arg(kScreenSize.width()).arg(kScreenSize.height());
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", format, "-fbdir", folder_.path(), "-nolisten",
                           "tcp", "-noreset"});
    // Waits for a whole line, as a number read in part would name another display.
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(kPatienceMs)) {
            throw Error("Xvfb did not start: " + server_.errorString() + " " +
                        server_.readAllStandardError());
        }
    }
    environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("QT_IM_MODULE", "compose");
    environment_.insert("LC_ALL", "C.UTF-8");
    // Keeps programs away from the desktop and the keyring of whoever runs the tests.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Needs the DISPLAY set above, or it would change the keyboard of another server.
    runProgram("setxkbmap", {"se"}, environment_);
    mapScreen();
}

void XDisplay::mapScreen() {
    // The pixels are the end of the file.
    const qint64 bytes = qint64{kScreenSize.width()} * kScreenSize.height() * qint64{sizeof(QRgb)};
    screenFile_.open(QIODevice::ReadOnly);
    const uchar* pixels = screenFile_.map(screenFile_.size() - bytes, bytes);
    // QImage takes the mapped memory without copying it, so the file must stay open as long as the
    // image is used.
    screen_ = QImage(pixels, kScreenSize.width(), kScreenSize.height(), QImage::Format_RGB32);
}

XDisplay::~XDisplay() {
    server_.terminate();
    server_.waitForFinished();
}

ProgramResult runProgram(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment) {
    QProcess process;
    endWithThisProcess(process);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // An exit code means something after a normal exit only; a crash, a failed start and a
    // time-out all give -1, with the output read so far.
    const bool exited = process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::NormalExit;
    return {.exitCode = exited ? process.exitCode() : -1,
            .output = process.readAllStandardOutput(),
            .errors = process.readAllStandardError()};
}

}  // namespace oblanto
