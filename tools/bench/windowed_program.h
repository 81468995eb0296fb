#pragma once

#include <QImage>
#include <QProcess>
#include <chrono>
#include <functional>

#include "simulator/device/x_display.h"

namespace oblanto::bench {

/// One of our programs, seen from outside. It has an X server to itself, and ends with this object.
class WindowedProgram {
public:
    explicit WindowedProgram(const QString& name, const QStringList& arguments = {});
    ~WindowedProgram();

    /// Watches the screen until it `shows` something, and returns the milliseconds since the program started.
    double awaitScreen(const std::function<bool(const QImage&)>& shows) const;
    double awaitFirstFrame() const;

    /// Works the mouse and the keyboard.
    void xdotool(const QString& commands) const;

    [[nodiscard]] double peakMegabytes() const;
    [[nodiscard]] double bytesRead() const;

private:
    XDisplay display_;
    QProcess process_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace oblanto::bench
