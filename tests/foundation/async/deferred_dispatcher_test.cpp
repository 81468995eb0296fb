/*
 * Exercises a dispatcher that turns signals, time limits and conditions into the settlement of one
 * promise. The tests register which signal resolves, rejects or adds to the result, dispatch the
 * signals by hand or advance the clock, and then read the promise. Several of them pin down the
 * order of callbacks and what is let go of once the promise has settled.
 */
#include "foundation/async/deferred_dispatcher.h"

#include "support/device_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::Pointee;

struct DeferredDispatcherTest : DeviceTest {
    Signal<int> complete;
    Signal<const ErrorEvent&> ioError;
    DeferredDispatcher<int> dispatcher;
};

TEST_F(DeferredDispatcherTest, TheFirstEventSettlesItAndItStopsListening) {
    QStringList calls;
    dispatcher.resolveOn(complete).rejectOn(ioError).rejectAfter(1s).whenDone([&] { calls << "done"; });
    // This listener is added after the whenDone() callback but is called before it, because that
    // callback waits for the promise's own listeners.
    dispatcher.promise().thenFinally([&] { calls << "listener"; });

    complete.dispatch(1);
    ioError.dispatch({"late"});
    // This passes the 1 s limit, which must no longer have any effect.
    advance(2s);

    EXPECT_THAT(dispatcher.promise().outcome(), Pointee(std::tuple(1)));
    EXPECT_EQ(dispatcher.state(), DispatcherState::RESOLVED);
    EXPECT_THAT(calls, ElementsAre("listener", "done"));
    EXPECT_FALSE(complete.hasListeners() || ioError.hasListeners());
}

TEST_F(DeferredDispatcherTest, OnlyTheLatestTimeOutRuns) {
    // The second limit replaces the first: the promise is still pending at 99 ms, long after the
    // first 10 ms, and fails at 100 ms.
    const auto promise = dispatcher.resolveOn(complete).rejectAfter(10ms).rejectAfter(100ms).promise();
    advance(99ms);
    EXPECT_TRUE(promise.pending());
    advance(1ms);
    ASSERT_TRUE(promise.fault());
    EXPECT_TRUE(promise.fault()->has<AsyncTimeoutEvent>());
    EXPECT_EQ(promise.fault()->toString(), "Operation timed out");
}

TEST_F(DeferredDispatcherTest, TheLatestProcessorOfAnEventHoldsInEachOfItsRoles) {
    dispatcher.resolveOn(complete, [] { return 1; }).resolveOn(complete, [] { return 2; });
    complete.dispatch(0);
    EXPECT_THAT(dispatcher.promise().outcome(), Pointee(std::tuple(2)));

    DeferredDispatcher<int> both;
    // One event has both roles here. The later processor serves both and resolving wins, so 2
    // gives 20 as an outcome, neither 3 nor a fault.
    both.resolveOn(complete, [](int value) { return value + 1; }).rejectOn(complete, [](int value) {
        return value * 10;
    });
    complete.dispatch(2);
    EXPECT_THAT(both.promise().outcome(), Pointee(std::tuple(20)));

    DeferredDispatcher<int> folding;
    // The folding processor replaces the plain one for this event, and it has no value to resolve
    // with, so the promise is rejected.
    folding.resolveOn(complete).processOn(complete, [](int value, const auto&) { return value; });
    complete.dispatch(3);
    EXPECT_EQ(folding.promise().fault()->toString(), "The processor of this event gives no value");
}

TEST_F(DeferredDispatcherTest, AListenerThatThrowsDoesNotKeepTheCallbackAlive) {
    const auto held = std::make_shared<int>();
    dispatcher.resolveOn(complete).whenDone([held] {}).promise().fullfills([] { throw Error("careless"); });
    EXPECT_THROW(complete.dispatch(1), Error);
    // The callback held a second reference. A count of 1 shows that it was released although the
    // listener's error escaped through dispatch().
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(DeferredDispatcherTest, AProcessorThatThrowsRejects) {
    // Unlike an error from a listener, one from a processor doesn't reach the caller of dispatch()
    // but becomes the fault.
    dispatcher.resolveOn(complete, [](int) -> int { throw Error("unreadable"); });
    complete.dispatch(1);
    EXPECT_EQ(dispatcher.state(), DispatcherState::REJECTED);
    EXPECT_EQ(dispatcher.promise().fault()->toString(), "unreadable");
}

TEST_F(DeferredDispatcherTest, ShortCircuitsSettleOnTheNextTickAndOnlyARejectionStopsTheOperation) {
    int started = 0;
    DeferredDispatcher<> known;
    const auto resolved = known.resolveIf(true).run([&] { ++started; });
    // Adding 10 rather than 1 tells the two operations apart: a final count of 1 means that just
    // the resolved one ran.
    const auto rejected = dispatcher.rejectIf(true, "no input").run([&] { started += 10; });
    EXPECT_TRUE(resolved.pending() && rejected.pending());

    settle();

    EXPECT_EQ(started, 1);
    EXPECT_EQ(resolved.state(), PromiseState::RESOLVED);
    EXPECT_EQ(rejected.fault()->toString(),
              R"([AsyncShortCircuitEvent type="se.zentrov.async.AsyncShortCircuitEvent.REJECTED" )"
              R"(reason="no input" cancelable=false eventPhase=2])");
}

TEST_F(DeferredDispatcherTest, ADetainedResultWaitsForRelease) {
    Signal<int> progress;
    // The first step finds no sum and gives 1, the second makes it 3, and the final event adds 4
    // to reach 7. The sum can be read while the promise is pending, and detain() holds the result
    // back until release().
    dispatcher.detain()
        .processOn(progress, [](int step, const auto& sum) { return step + (sum ? std::get<0>(*sum) : 0); })
        .resolveOn(complete, [&](int last) { return last + std::get<0>(*dispatcher.outcome()); });
    progress.dispatch(1);
    progress.dispatch(2);
    complete.dispatch(4);
    EXPECT_TRUE(dispatcher.promise().pending());

    dispatcher.release();

    EXPECT_THAT(dispatcher.promise().outcome(), Pointee(std::tuple(7)));
}

TEST_F(DeferredDispatcherTest, MayBeReplacedWhilePendingOrFromItsOwnListener) {
    const auto abandoned = dispatcher.resolveOn(complete).rejectAfter(1s).promise();
    dispatcher = {};
    EXPECT_EQ(abandoned.state(), PromiseState::ABORTED);

    // The listener replaces the dispatcher in the middle of its own settlement. The old whenDone()
    // callback must then be dropped, and the new promise stay pending.
    dispatcher.resolveOn(complete).whenDone([] { FAIL(); }).promise().fullfills([&] { dispatcher = {}; });
    complete.dispatch(1);
    advance(2s);
    EXPECT_TRUE(dispatcher.promise().pending());
}

}  // namespace
}  // namespace oblanto
