#pragma once

#include <QTimer>

#include "platform/runtime/clock.h"

namespace oblanto {

/// Real time, woken by Qt's event loop. With nothing scheduled it doesn't wake at all.
class SystemClock final : public Clock {
public:
    SystemClock();

    [[nodiscard]] Duration elapsed() const override;
    [[nodiscard]] QDateTime now() const override;

private:
    void scheduleChanged() override;

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    QTimer alarm_;
};

}  // namespace oblanto
