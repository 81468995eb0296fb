/*
 * Checks timers, frame ticks, the worker and parallel loops. The first two run on a clock that the
 * tests advance themselves, so six minutes pass at once and counts are exact. The other two use
 * real threads, so the tests order them with a semaphore or count with atomics.
 */
#include "platform/runtime/runtime.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>

#include "platform/runtime/parallel.h"
#include "platform/runtime/worker.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using RuntimeTest = DeviceTest;

TEST_F(RuntimeTest, TimersFireInOrderAndAFailingOneStopsNoOther) {
    const QStringList& errors = expectUncaughtErrors();
    QStringList calls;
    after(6min, lifetime_, [&] { calls << "late"; });
    after(10ms, lifetime_, [] { throw ArgumentError("broken"); });
    after(10ms, lifetime_, [&] { calls << "early"; });
    // Disconnecting the connection that after returns cancels the timer.
    after(5ms, lifetime_, [&] { calls << "cancelled"; }).disconnect();
    every(150s, lifetime_, [&] { calls << "period"; });

    advance(6min - 1ms);
    // The period of 150 s falls due at 150 s and 300 s within the six minutes. "early" was set for
    // the same moment as the failing timer and after it, so it shows that the error stops no
    // other.
    EXPECT_THAT(calls, ElementsAre("early", "period", "period"));
    advance(1ms);
    EXPECT_EQ(calls.last(), "late");
    EXPECT_THAT(errors, ElementsAre("broken"));
}

TEST_F(RuntimeTest, TicksComeAtSixtyHertzAndOnlyWhileSomeoneListens) {
    int ticks = 0;
    Connection ticking = onTick(lifetime_, [&] { ++ticks; });
    advance(1s);
    EXPECT_EQ(ticks, 60);
    runFrames(3);
    EXPECT_EQ(ticks, 63);

    ticking.disconnect();
    // Lets a frame that was already on its way pass before counting. From here the count must
    // stand still.
    advance(FrameLoop::kFramePeriod);
    const qint64 frames = FrameLoop::current().frameCount();
    advance(1s);
    EXPECT_EQ(FrameLoop::current().frameCount(), frames);
}

TEST_F(RuntimeTest, WorkerReportsOnTheMainThreadAndSkipsAbandonedJobs) {
    const auto mainThread = std::this_thread::get_id();
    QStringList calls;
    const auto failed = [&](const Error& error) { calls << error.message(); };
    // Holds the first job, and with it the worker, until the second job's lifetime has ended.
    // Without the gate the abandoned job might already have run.
    std::binary_semaphore gate(0);
    bool abandonedRan = false;
    Lifetime abandoned;
    Worker worker;

    worker.run(
        lifetime_,
        [&] {
            gate.acquire();
            return std::this_thread::get_id();
        },
        [&](std::thread::id thread) {
            EXPECT_NE(thread, mainThread);
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            calls << "done";
        },
        failed);
    worker.run(
        abandoned, [&] { abandonedRan = true; }, [&] { calls << "abandoned"; }, failed);
    // A throw in the work goes to the failure handler in place of the result.
    worker.run(
        lifetime_, [] { throw IOError("disk"); }, [] {}, failed);
    // Must come before the release, as the job is to be skipped while it still waits.
    abandoned.end();
    gate.release();
    settle();

    EXPECT_THAT(calls, ElementsAre("done", "disk"));
    EXPECT_FALSE(abandonedRan);
}

TEST_F(RuntimeTest, WorkInParallelCoversEachItemOnceAndThrowsWhatFailedOnceAllAreDone) {
    // The pairs cover no items, fewer items than a run should have, many runs, an uneven count,
    // and a least size above the count.
    for (const auto& [count, least] :
         {std::pair(0, 1), std::pair(1, 64), std::pair(1000, 64), std::pair(1001, 1), std::pair(500, 1000)}) {
        SCOPED_TRACE(testing::Message() << count << " items, at least " << least << " to a run");
        std::vector<std::atomic<int>> visits(count);
        std::atomic<int> runs = 0;
        std::atomic<int> shortRuns = 0;
        inParallel(count, least, [&](int from, int to) {
            ++runs;
            shortRuns += to - from < least;
            for (int item = from; item < to; ++item) {
                ++visits[item];
            }
        });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& seen) { return seen == 1; }));
        // Shared out wherever there are threads to share with and items enough.
        EXPECT_EQ(runs > 1, QThread::idealThreadCount() > 1 && count / least > 1);
        // A single run may be shorter than the least size, as with 500 items and at least 1000 to
        // a run, so the size is checked just when the work was split.
        if (runs > 1) {
            EXPECT_EQ(shortRuns, 0);
        }
    }

    // Both the run on this thread and the last, on another where there is one, fail.
    std::atomic<int> started = 0;
    // Counts the runs that did not throw, to show that the others are finished before the error
    // comes out.
    std::atomic<int> finished = 0;
    EXPECT_THROW(inParallel(1000, 1,
                            [&](int from, int to) {
                                ++started;
                                // The run that starts at 0 and the one that ends at 1000 fail.
                                // They are the same run if the work is not split.
                                if (from == 0 || to == 1000) {
                                    throw ArgumentError("broken");
                                }
                                ++finished;
                            }),
                 ArgumentError);
    // With 8 runs started 6 must have finished; with a single run, none.
    EXPECT_EQ(finished, started - std::min(started.load(), 2));
}

}  // namespace
}  // namespace oblanto
