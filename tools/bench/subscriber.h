#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "publisher/publisher.h"
#include "simulator/driver/app_driver.h"
#include "window_painter.h"

namespace oblanto::bench {

/// The screen of today's phones, in device pixels.
inline constexpr QSize kPhoneOfToday(1080, 1920);

/// How the device is held, and what kind of screen it has.
struct Holding {
    /// The screen's pixel ratio, at which a window's backing store is painted.
    double pixelRatio = 1;
    /// Held on its side, the screens that keep the stage upright are shown turned.
    bool onItsSide = false;
    /// A screen of other device pixels than the model's, as dense as it is larger.
    std::optional<QSize> screen;
};

/// The whole app, logged in with a publisher of its own and at rest on the start screen. Its frames are
/// painted as a window on that screen paints them.
class Subscriber {
public:
    Subscriber(sim::DeviceModel model, std::vector<publisher::Issue> issues, const Holding& holding = {});

    /// Waits until that screen has come to rest, and paints it.
    void restOn(const QString& path);

    /// A frame as the main thread pays for it.
    void runFrame();

    /// Pulls the screen up from low on the stage, a brisk flick each time, until `done` holds or `mostPulls`
    /// times. Returns the milliseconds of each frame.
    std::vector<double> pullUp(int mostPulls, const std::function<bool()>& done = {});

    /// Paints the whole stage again, as a window does when all of it has changed.
    void paintAll() { painter_->paintAll(); }

    /// The frames that run in the next ten seconds.
    [[nodiscard]] double framesWhileLeftAlone();

    /// The arguments with which the simulator's next start takes over this device's storage and login.
    [[nodiscard]] QStringList handOver();

    publisher::Publisher backend;
    sim::SimulatedDevice device;
    sim::AppDriver app{device};
    sim::Hand& hand = device.hand();

private:
    std::optional<WindowPainter> painter_;
};

/// "on tablet-hd", "on the phone on its side", "on a phone of 1080 × 1920 on its side", and so on.
[[nodiscard]] QString onDevice(sim::DeviceModel model, const Holding& holding);

/// Issues without pages, whose covers are as costly as printed ones.
[[nodiscard]] std::vector<publisher::Issue> issuesWithCovers(int count, QSize coverSize);

}  // namespace oblanto::bench
