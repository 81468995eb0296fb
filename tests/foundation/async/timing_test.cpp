/*
 * Drives an aborter, a rate limiter and a progress relay with the simulated clock and frames, and
 * checks what has happened just before and after each is due.
 */
#include "foundation/async/async_progress_relay.h"
#include "foundation/async/rate_limiter.h"
#include "foundation/async/time_aborter.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using TimingTest = DeviceTest;

TEST_F(TimingTest, AnAborterFiresOnlyWhenAStartedLimitRunsOut) {
    struct Work : IAbortable {
        void abort() override { ++aborts; }
        int aborts = 0;
    } work;
    TimeAborter aborter(work);
    // Without a time limit starting has no effect, however long the wait.
    aborter.start();
    advance(1h);

    aborter.setTimeLimitInMs(10s);
    aborter.start();
    advance(9s);
    // A second start counts from zero again, so 18 s pass in all without an abort under a limit of
    // 10 s.
    aborter.start();
    advance(9s);
    EXPECT_EQ(work.aborts, 0);
    advance(1h);
    EXPECT_EQ(work.aborts, 1);
}

TEST_F(TimingTest, ALimiterRefillsOneHitAPeriodUntilItIsFull) {
    RateLimiter limiter;
    int refills = 0;
    limiter.replenished().add(lifetime_, [&] { ++refills; });
    // The 61st hit finds nothing left and must not push the count below zero, or the first refill
    // after 2 s wouldn't make it 1.
    for (int hit = 0; hit < 61; ++hit) {
        limiter.deplete();
    }
    advance(1999ms);
    EXPECT_EQ(limiter.availableHits(), 0);
    advance(1ms);
    EXPECT_EQ(limiter.availableHits(), 1);
    advance(1h);
    EXPECT_EQ(limiter.availableHits(), 60);
    EXPECT_EQ(refills, 60);
}

TEST_F(TimingTest, ARelayDeliversOnTheNextFrameAndWhatListenersAddOneLater) {
    AsyncProgressRelay relay;
    std::vector<int> reports;
    relay.progressSignal().add(lifetime_, [&](int current, int) {
        reports.push_back(current);
        relay.dispatchAsync(current + 10, 0);
    });
    relay.dispatchAsync(1, 2);
    relay.dispatchAsync(2, 2);

    runFrames(1);
    EXPECT_THAT(reports, ElementsAre(1, 2));
    // Disposing delivers the waiting 11 and 12. The 21 and 22 that the listener adds meanwhile are
    // not delivered.
    relay.dispose();
    EXPECT_THAT(reports, ElementsAre(1, 2, 11, 12));
}

}  // namespace
}  // namespace oblanto
