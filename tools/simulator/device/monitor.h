#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "simulator/device/simulated_device.h"

namespace oblanto {
class StageWindow;
}

namespace oblanto::sim {

/// A window on a simulated device, for what only a window has: the native items, and so the real web engine,
/// and a device pixel ratio. It needs no display. Only the items of objects made while it exists are shown,
/// and it must not outlive the run.
class Monitor {
public:
    /// Opens the window without letting the device's time pass.
    explicit Monitor(SimulatedDevice& device);
    ~Monitor();

    /// The stage with its native items, in device pixels, as the window paints it at its pixel ratio.
    [[nodiscard]] QImage picture() const;

    /// A mouse click, which reaches native items too.
    void click(Spot spot);

    /// Lets real time pass, in which the web engine works, and the device's frames with it, until `condition`
    /// holds; false if it still doesn't after two minutes.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

private:
    SimulatedDevice& device_;
    std::unique_ptr<StageWindow> window_;
};

}  // namespace oblanto::sim
