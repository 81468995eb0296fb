#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/signals/signal.h"

namespace oblanto {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;

/// The one source of time: every timer, tick and tween is scheduled on it. A subclass tells the time and
/// calls `fireDue` when it has come; tests use one that they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;

    /// The time since the clock was made. It never goes back.
    [[nodiscard]] virtual Duration elapsed() const = 0;

    /// The date and time of day.
    [[nodiscard]] virtual QDateTime now() const = 0;

    /// Calls `callback` after `delay`, and then every `period` if there is one. Callbacks that are due at
    /// the same time run in the order in which they were scheduled.
    Connection schedule(Duration delay, std::optional<Duration> period, Lifetime& lifetime,
                        std::function<void()> callback);

protected:
    /// When the next callback is due, on the scale of `elapsed`.
    [[nodiscard]] std::optional<Duration> nextDue();

    /// Runs the callbacks that are due. Those that they schedule wait for the next call.
    void fireDue();

    /// Tells the subclass that `nextDue` may have changed.
    virtual void scheduleChanged() {}

private:
    struct Timer {
        Signal<> fired;
        std::optional<Duration> period;
    };
    using Key = std::pair<Duration, quint64>;

    void sweep();

    std::map<Key, std::unique_ptr<Timer>> timers_;
    quint64 nextSequence_ = 0;
    std::size_t sweepAt_ = 0;
};

/// The run's clock.
[[nodiscard]] Clock& runClock();

/// Calls `callback` once. A delay of 0 means the next timer tick, never inside this call.
Connection after(Duration delay, Lifetime& lifetime, std::function<void()> callback);

/// Calls `callback` at the end of every `period`.
Connection every(Duration period, Lifetime& lifetime, std::function<void()> callback);

}  // namespace oblanto
