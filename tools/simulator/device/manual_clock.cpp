/*
 * Keeps simulated time, which moves only in steps from one due callback to the next.
 */
#include "simulator/device/manual_clock.h"

#include <algorithm>

namespace oblanto::sim {

QDateTime ManualClock::now() const {
    return start_.addMSecs(elapsed_ / 1ms);
}

void ManualClock::setNow(const QDateTime& now) {
    // Shifts the start rather than the elapsed time, so changing the date makes no callback due.
    start_ = now.addMSecs(-(elapsed_ / 1ms));
}

bool ManualClock::stepUntil(Duration limit) {
    const auto due = nextDue();
    if (!due || *due > limit) {
        elapsed_ = std::max(elapsed_, limit);
        return false;
    }
    // Time moves before the callbacks run, so they see the moment they were due, and it never runs
    // backwards.
    elapsed_ = std::max(elapsed_, *due);
    fireDue();
    return true;
}

}  // namespace oblanto::sim
