/*
 * Serves the schedule with one single-shot Qt timer, set anew for the next due time whenever the
 * schedule changes.
 */
#include "platform/runtime/system_clock.h"

#include <algorithm>

namespace oblanto {

SystemClock::SystemClock() {
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm_, &QTimer::timeout, &alarm_, [this] { fireDue(); });
}

Duration SystemClock::elapsed() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

void SystemClock::scheduleChanged() {
    if (const auto due = nextDue()) {
        // Rounding up keeps the alarm from ringing early: 2.3 ms become 3, and a time already past
        // becomes 0.
        alarm_.start(std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(*due - elapsed())));
    } else {
        alarm_.stop();
    }
}

}  // namespace oblanto
