#include "simulator/device/monitor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include "platform/display/stage.h"
#include "platform/window/stage_window.h"

namespace oblanto::sim {
namespace {

constexpr auto kPatience = 2min;
constexpr auto kPollInterval = 20ms;

}  // namespace

Monitor::Monitor(SimulatedDevice& device)
    : device_(device), window_(std::make_unique<StageWindow>(Stage::current().size())) {
    window_->open();
    if (!waitUntil([&] { return window_->isExposed(); })) {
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
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired();) {
        QEventLoop loop;
        QTimer::singleShot(kPollInterval, &loop, &QEventLoop::quit);
        loop.exec();
        device_.runFrames();
        if (condition()) {
            return true;
        }
    }
    return false;
}

}  // namespace oblanto::sim
