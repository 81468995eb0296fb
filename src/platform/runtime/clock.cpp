/*
 * Keeps the timers in a map ordered by due time and then by sequence number, so the first entry is
 * the next to fire. A cancelled timer is one whose signal has lost its listener; its entry stays
 * until `nextDue`, `fireDue` or `sweep` removes it. Scheduling and firing both end with
 * `scheduleChanged`, so that the subclass can set its next wake-up.
 */
#include "platform/runtime/clock.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr Duration kShortestPeriod = 1ms;
constexpr std::size_t kSmallestSweep = 64;

}  // namespace

Connection Clock::schedule(Duration delay, std::optional<Duration> period, Lifetime& lifetime,
                           std::function<void()> callback) {
    sweep();
    auto timer = std::make_unique<Timer>();
    timer->period = period;
    Connection connection = period ? timer->fired.add(lifetime, std::move(callback))
                                   : timer->fired.addOnce(lifetime, std::move(callback));
    // A negative delay counts as 0. The sequence number keeps keys unique and equal due times in
    // order.
    timers_.emplace(Key{elapsed() + std::max(delay, Duration::zero()), nextSequence_++}, std::move(timer));
    scheduleChanged();
    return connection;
}

std::optional<Duration> Clock::nextDue() {
    while (!timers_.empty() && !timers_.begin()->second->fired.hasListeners()) {
        timers_.erase(timers_.begin());
    }
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first.first);
}

void Clock::fireDue() {
    // Whatever a callback schedules is due no earlier than now and gets a sequence number no lower
    // than this one, so it falls outside the limit. A callback that keeps scheduling itself with
    // delay 0 thus can't hold the loop forever.
    const Key limit{elapsed(), nextSequence_};
    while (!timers_.empty() && timers_.begin()->first < limit) {
        // Out of the map while it fires, so a callback that schedules, and thereby sweeps, can't
        // destroy the running timer.
        auto node = timers_.extract(timers_.begin());
        Timer& timer = *node.mapped();
        guarded([&] { timer.fired.dispatch(); });
        if (timer.period && timer.fired.hasListeners()) {
            // Periods that were missed, as when the device slept, are skipped rather than caught up on.
            const Duration period = std::max(*timer.period, kShortestPeriod);
            const Duration due = node.key().first + period;
            // With a period of 10 ms and a timer due at 100 ms, firing at 104 gives 110, which
            // keeps the rhythm; firing at 135 gives 145.
            node.key() = {due > elapsed() ? due : elapsed() + period, nextSequence_++};
            timers_.insert(std::move(node));
        }
    }
    scheduleChanged();
}

// A cancelled timer stays in the queue, so one that is restarted often would pile up without this.
void Clock::sweep() {
    if (timers_.size() >= sweepAt_) {
        std::erase_if(timers_, [](const auto& entry) { return !entry.second->fired.hasListeners(); });
        // Doubling keeps sweeps rare: if 40 timers survive, the next sweep comes at 80 entries.
        sweepAt_ = std::max(kSmallestSweep, timers_.size() * 2);
    }
}

Clock& runClock() {
    return *Runtime::current().environment().clock;
}

Connection after(Duration delay, Lifetime& lifetime, std::function<void()> callback) {
    return runClock().schedule(delay, std::nullopt, lifetime, std::move(callback));
}

Connection every(Duration period, Lifetime& lifetime, std::function<void()> callback) {
    return runClock().schedule(period, period, lifetime, std::move(callback));
}

}  // namespace oblanto
