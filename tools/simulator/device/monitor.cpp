#include "simulator/device/monitor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include "platform/display/stage.h"
#include "platform/input/orientation.h"
#include "platform/window/stage_window.h"

namespace oblanto::sim {
namespace {

constexpr auto kPatience = 2min;
constexpr auto kPollInterval = 20ms;

/// Lets real time pass until `condition` holds; false if it still doesn't after two minutes.
bool awaitInRealTime(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired();) {
        QEventLoop loop;
        QTimer::singleShot(kPollInterval, &loop, &QEventLoop::quit);
        loop.exec();
        if (condition()) {
            return true;
        }
    }
    return false;
}

}  // namespace

Monitor::Monitor(SimulatedDevice& device)
    // Made as the device is held, the window takes the stage's shape by itself and leaves the device as it
    // was.
    : device_(device), window_(std::make_unique<StageWindow>(Orientation::current().heldSize())) {
    window_->open();
    // No frame runs meanwhile, so the window shows the stage as it was.
    const auto ready = [&] {
        return window_->isExposed() && isLandscape(window_->size()) == isLandscape(Stage::current().size());
    };
    if (!awaitInRealTime(ready)) {
        throw Error("The window did not open");
    }
}

Monitor::~Monitor() = default;

QImage Monitor::picture() const {
    // The grabbed image is the window's own memory.
    return window_->grabWindow().copy();
}

void Monitor::click(Spot spot) {
    const QPointF position = window_->positionOf(spot.point);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, position, window_->mapToGlobal(position), Qt::LeftButton, down, {});
        QCoreApplication::sendEvent(window_.get(), &event);
        device_.runFrames();
    }
}

bool Monitor::waitUntil(const std::function<bool()>& condition) {
    return awaitInRealTime([&] {
        device_.runFrames();
        return condition();
    });
}

}  // namespace oblanto::sim
