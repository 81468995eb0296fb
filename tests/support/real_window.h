#pragma once

#include <QImage>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/runtime/runtime.h"
#include "simulator/device/device_models.h"
#include "simulator/device/hand.h"

namespace oblanto {

class StageWindow;

/// A run on the real clock, in a real window, whose mouse and keyboard are worked by xdotool. Input takes a
/// while to arrive, so follow it with `waitUntil`. An uncaught error fails the test.
class RealWindow {
public:
    /// `prepare` may change the environment before the run starts.
    explicit RealWindow(sim::DeviceModel model = sim::DeviceModel::Tablet,
                        const std::function<void(Environment&)>& prepare = {});
    ~RealWindow();

    /// Runs the app until `condition` holds; false if it still doesn't after a minute.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

    void pointAt(sim::Spot spot);
    void click(sim::Spot spot);
    void drag(sim::Spot from, sim::Spot to);
    /// Ctrl+wheel; positive notches spread the fingers.
    void pinch(sim::Spot spot, int notches);
    void type(const QString& text);
    /// Keys by their X names, such as "Return" or "ctrl+a".
    void pressKeys(const QStringList& keys);
    void resize(QSize size);

    /// The app keeps running while the command does.
    void xdotool(const QStringList& arguments);

    /// In device pixels, as the stage and the screenshot are.
    [[nodiscard]] QSize size() const;
    /// The window's pixels as the X server has them.
    [[nodiscard]] QImage screenshot() const;

private:
    [[nodiscard]] QString windowId() const;

    QTemporaryDir storage_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<StageWindow> window_;
};

/// Runs `body`, which may open a RealWindow, with an X server to show it on. Qt cannot change its display, so
/// the current test is started again in a process of its own, and fails if it fails there. Call it as all
/// that a plain TEST does.
void onRealDisplay(const std::function<void()>& body);

/// Runs `body` in a process whose windows have `ratio` as their device pixel ratio, as on a dense screen.
/// Like `onRealDisplay`, it starts the current test again, and may enclose `onRealDisplay`. A test may run
/// bodies at several ratios, each in a process of its own.
void atPixelRatio(double ratio, const std::function<void()>& body);

/// Runs the current test in a process of its own, and fails if it fails there. A run that the test passed but
/// whose leak check crashed is followed by one more, which decides, and the output says so.
void runTestAgain(const QProcessEnvironment& environment);

/// Whether this is the process that `onRealDisplay` started.
[[nodiscard]] bool isOnRealDisplay();

/// The device pixel ratio that `atPixelRatio` gave this process, else 1.
[[nodiscard]] double pixelRatioOfThisProcess();

}  // namespace oblanto
