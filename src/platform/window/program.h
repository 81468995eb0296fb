#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime/environment.h"

class QGuiApplication;

namespace oblanto {

/// The process of an app that shows a window. It sets Qt up the way the platform layer needs it, so that
/// users set nothing, and lets Qt see no command line. It must exist before anything else of Qt is used.
class Program {
public:
    /// Without a display to connect to, it says so and ends the process. A `pixelRatio` other than 1 stands
    /// in for a dense screen: every window gets it as its device pixel ratio, and is measured in logical
    /// units.
    explicit Program(QByteArray name, double pixelRatio = 1);
    ~Program();

    /// Makes the Program that follows keep its windows in memory.
    static void useNoDisplay();

    /// Starts a run in a window, calls `start` in it, and returns when the window has been closed. Without a
    /// `windowSize` the window fills the screen.
    static void run(Environment environment, std::optional<QSize> windowSize,
                    const std::function<void()>& start);

private:
    QByteArray name_;
    int argumentCount_ = 1;
    std::array<char*, 2> arguments_{name_.data(), nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

/// Runs the body of a program. An exception becomes one line on the error output and a non-zero result.
[[nodiscard]] int exitCodeOf(const char* programName, const std::function<void()>& body);

}  // namespace oblanto
