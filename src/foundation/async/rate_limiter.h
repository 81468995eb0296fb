#pragma once

#include <chrono>

#include "foundation/interfaces/i_disposable.h"
#include "platform/runtime/clock.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// A bucket of hits that refills by one hit each period. Its clock runs only while it is not full.
class RateLimiter : public IDisposable {
public:
    static constexpr int DEFAULT_INITIAL_HITS = 60;
    static constexpr std::chrono::milliseconds DEFAULT_REPLENISH_RATE{2000};

    [[nodiscard]] int availableHits() const { return avaiableHits_; }

    /// The bucket's size. A new size takes effect at the next refill.
    [[nodiscard]] int initialHits() const { return initialHits_; }
    void setInitialHits(int hits) { initialHits_ = hits; }

    /// A new period starts over the one in progress.
    [[nodiscard]] std::chrono::milliseconds replenishRate() const { return replenishRate_; }
    void setReplenishRate(std::chrono::milliseconds period);

    /// Dispatched at each refill.
    [[nodiscard]] Signal<>& replenished() { return replenished_; }

    /// Takes one hit and returns how many are left. It never refuses: ask `availableHits` first.
    int deplete();

    void dispose() override { timer_.disconnect(); }

private:
    void startClock();
    void replenish();

    int initialHits_ = DEFAULT_INITIAL_HITS;
    int avaiableHits_ = DEFAULT_INITIAL_HITS;
    std::chrono::milliseconds replenishRate_ = DEFAULT_REPLENISH_RATE;
    Signal<> replenished_;
    ScopedConnection timer_;
    Lifetime lifetime_;
};

}  // namespace oblanto
