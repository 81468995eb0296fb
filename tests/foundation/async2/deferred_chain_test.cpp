/*
 * Exercises a second family of deferreds that also report progress, the chains of nodes built on
 * them, and a dispatcher that is fed by the signals of a source object. Appending gives a new last
 * node, execution starts at the head, and values, progress and faults travel towards the end. The
 * tests settle the work by hand and compare what listeners heard or what the chain's info reports.
 */
#include "foundation/async2/deferred_dispatcher.h"
#include "foundation/async2/deferred_node.h"
#include "support/device_test.h"

namespace oblanto::async2 {
namespace {

TEST(ChainedDeferred, SettlesOnceAndThenDropsItsProgressListeners) {
    QStringList heard;
    const Deferred<int> deferred;
    deferred.thenFinally([&] { heard << "final"; })
        .progresses<double>([&](double share) { heard << printedForm(share); })
        .fullfills([&](int value) { heard << printedForm(value); })
        .fails([&] { heard << "failed"; });
    // After resolve(1) the deferred is settled, so the second value, the error and the later
    // progress go unheard.
    deferred.progress(0.5).resolve(1).resolve(2).reject(Error("late")).progress(0.75);
    deferred.fullfills([&](int value) { heard << "late " + printedForm(value); });
    // With piping off, listeners are called without the value, so the parameter falls back to its
    // default of -1.
    deferred.setPiped(false).fullfills([&](int value = -1) { heard << printedForm(value); });
    deferred.dispose();
    deferred.thenFinally([&] { heard << "disposed"; });
    EXPECT_EQ(heard, QStringList({"0.5", "1", "final", "late 1", "-1"}));
}

TEST(DeferredChain, PassesValuesOnAfterTheBoundArguments) {
    const Deferred<int> slow;
    const auto join = [](const QString& prefix, int value) { return prefix + QString::number(value); };
    // The node returns a pending deferred, so the chain waits for it, and progress on it is heard
    // on the node's own deferred.
    const auto first = nodeOf<int>([&](int) { return slow; });
    // A bound argument comes before the value passed on: 21 is doubled to 42, and join receives
    // "n=" and 42.
    const auto last = first.append([](int value) { return value * 2; }).append(join, QString("n="));
    int progress = 0;
    first.deferred().progresses<int>([&](int value) { progress = value; });

    last.head().execute(1);
    slow.progress(9);
    EXPECT_EQ(progress, 9);
    EXPECT_EQ(last.deferred().state(), DeferredState::pending);
    slow.resolve(21);

    EXPECT_EQ(last.getInfo().outcomes().at(2).toString(),
              "{ oblanto::async2::DeferredOutcome state=resolved, args=n=,42, values=n=42, fault=null }");
    EXPECT_EQ(last.getInfo().getNodesByOperation(join), std::vector<AnyDeferredNode>{last});
    // The first node has already run as the head of the chain, and a node can't be executed twice.
    EXPECT_THROW(first.execute(1), IllegalOperationError);
}

TEST(DeferredChain, ALongOneRunsOrFailsWithoutGrowingTheStack) {
    constexpr int kSteps = 20'000;
    for (const bool failing : {false, true}) {
        int steps = 0;
        // If the first node throws, the error has to travel through all 20,000 nodes to the last
        // deferred without running a step. Otherwise each step runs once.
        auto last = nodeOf([failing] {
            if (failing) {
                throw Error("broken");
            }
        });
        for (int i = 0; i < kSteps; ++i) {
            last = last.append([&steps] { ++steps; });
        }
        QString reason;
        last.deferred().fails([&](const DeferredFault& fault) { reason = fault.reason(); });
        last.head().execute();
        EXPECT_EQ(steps, failing ? 0 : kSteps);
        EXPECT_EQ(reason, failing ? "broken" : "");
    }
}

TEST(DeferredChain, IgnoresAResultThatComesAfterItWasDisposed) {
    const Deferred<> slow;
    const auto last = nodeOf([&] { return slow; }).append([] { ADD_FAILURE(); });
    last.head().execute();
    last.getInfo().dispose();
    // The result comes too late: the appended step must not run, and the state must stay disposed.
    slow.resolve();
    EXPECT_EQ(last.deferred().state(), DeferredState::disposed);
}

// The accessors let a dispatcher name a signal by member pointer, while the tests dispatch the
// public fields directly.
struct Source {
    Signal<int>& progress() { return progress_; }
    Signal<int>& complete() { return complete_; }
    Signal<const ErrorEvent&>& error() { return error_; }

    Signal<int> progress_;
    Signal<int> complete_;
    Signal<const ErrorEvent&> error_;
};

TEST(ChainedDispatcher, TheFirstEventSettlesAndEndsAllListening) {
    Source source;
    DeferredDispatcher<Source, int> dispatcher(source);
    dispatcher.progressOn(&Source::progress).resolveOn(&Source::complete).rejectOn(&Source::error);
    // The second registration replaces the first one's processor instead of adding a handler, so 2
    // is heard once, as -2.
    dispatcher.resolveOn(&Source::complete, [](int value) { return -value; });
    std::vector<int> heard;
    const auto note = [&](int value) { heard.push_back(value); };
    dispatcher.deferred().progresses<int>(note).fullfills(note);

    source.progress_.dispatch(1);
    source.complete_.dispatch(2);

    EXPECT_EQ(heard, std::vector({1, -2}));
    EXPECT_EQ(&dispatcher.dispatcher(), &source);
    EXPECT_FALSE(source.progress_.hasListeners() || source.complete_.hasListeners() ||
                 source.error_.hasListeners());
}

TEST(ChainedDispatcher, AnEventKeepsAHandlerForEachRoleAndOneProcessor) {
    Source source;
    DeferredDispatcher<Source, int> dispatcher(source);
    // The processor belongs to the event, not to the role. It therefore also applies to the
    // progress registered before it, and 2 is heard as 20 twice: first as progress, then as the
    // outcome.
    dispatcher.progressOn(&Source::complete).resolveOn(&Source::complete, [](int value) {
        return value * 10;
    });
    std::vector<int> heard;
    const auto note = [&](int value) { heard.push_back(value); };
    dispatcher.deferred().progresses<int>(note).fullfills(note);

    source.complete_.dispatch(2);

    EXPECT_EQ(heard, std::vector({20, 20}));
}

}  // namespace
}  // namespace oblanto::async2
