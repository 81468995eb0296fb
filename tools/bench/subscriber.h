#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "publisher/publisher.h"
#include "simulator/driver/app_driver.h"
#include "window_painter.h"

namespace oblanto::bench {

/// The whole app, logged in with a publisher of its own and at rest on the start screen. Its frames are
/// painted as a window at `pixelRatio` paints them.
class Subscriber {
public:
    Subscriber(sim::DeviceModel model, std::vector<publisher::Issue> issues, double pixelRatio = 1);

    /// Waits until that screen has come to rest, and paints it.
    void restOn(const QString& path);

    /// A frame as the main thread pays for it.
    void runFrame();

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

/// Issues without pages, whose covers are as costly as printed ones.
[[nodiscard]] std::vector<publisher::Issue> issuesWithCovers(int count, QSize coverSize);

}  // namespace oblanto::bench
