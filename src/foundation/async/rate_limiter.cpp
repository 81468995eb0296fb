/*
 * Counts hits down on demand and back up on a timer, which `deplete` starts and `replenish` stops
 * at a full bucket.
 */
#include "foundation/async/rate_limiter.h"

#include <algorithm>

namespace oblanto {

void RateLimiter::setReplenishRate(std::chrono::milliseconds period) {
    replenishRate_ = period;
    if (timer_.connected()) {
        startClock();
    }
}

int RateLimiter::deplete() {
    avaiableHits_ = std::max(avaiableHits_ - 1, 0);
    // A running clock is left alone, since restarting it at each hit would keep postponing the
    // refill.
    if (!timer_.connected()) {
        startClock();
    }
    return avaiableHits_;
}

void RateLimiter::startClock() {
    timer_ = every(replenishRate_, lifetime_, [this] { replenish(); });
}

void RateLimiter::replenish() {
    avaiableHits_ = std::min(avaiableHits_ + 1, initialHits_);
    if (avaiableHits_ == initialHits_) {
        timer_.disconnect();
    }
    if (avaiableHits_ != 0) {
        replenished_.dispatch();
    }
}

}  // namespace oblanto
