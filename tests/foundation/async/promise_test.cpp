/*
 * Exercises promises and the helpers built on them: chained steps, joined promises, short circuits
 * and a map of promises by key. The tests hold a deferred, hang listeners or steps on it, settle
 * it by hand and compare the outcome, the fault or the recorded calls. They also check that long
 * chains stay off the stack and that callbacks are released once work has ended.
 */
#include "foundation/async/promise.h"

#include "foundation/async/deferred_map.h"
#include "foundation/async/short_circuit_deferred.h"
#include "platform/signals/owner.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::Pointee;

struct PromiseTest : DeviceTest {
    auto note(const char* text) {
        return [this, text] { calls << text; };
    }
    QStringList calls;
};

TEST_F(PromiseTest, SettlesOnceAndCallsFinalListenersLast) {
    const Deferred<int> deferred;
    // The final listener is registered first yet is heard last, even after the one that is added
    // while the others are being called.
    deferred.thenFinally(note("finally"))
        .fullfills([&] {
            calls << "first";
            deferred.fullfills(note("added meanwhile"));
        })
        .fullfills(note("second"))
        .fails(note("failed"));

    deferred.resolve(1);
    // The first settlement stands, so these three calls change nothing and reach no listener.
    deferred.resolve(2);
    deferred.reject();
    deferred.abort();
    // A listener added to a settled promise is called at once if it suits the state, and is
    // otherwise ignored.
    deferred.fullfills(note("late")).fails(note("failed"));

    EXPECT_THAT(calls, ElementsAre("first", "second", "added meanwhile", "finally", "late"));
    EXPECT_THAT(deferred.outcome(), Pointee(std::tuple(1)));
}

TEST_F(PromiseTest, WhatWasNotedBeforehandGivesWayToTheSettlement) {
    const Deferred<int> deferred;
    // Noting an outcome or a fault doesn't settle the promise, and both may be present while it is
    // pending. Resolving replaces the one, clears the other and ends further notes.
    deferred.setOutcome(1);
    deferred.setFault(Error("so far"));
    EXPECT_TRUE(deferred.pending() && deferred.outcome() && deferred.fault());

    deferred.resolve(2).setOutcome(3);
    EXPECT_THAT(deferred.outcome(), Pointee(std::tuple(2)));
    EXPECT_FALSE(deferred.fault());
}

TEST_F(PromiseTest, StepsPassValuesOnAndARejectionSkipsTheRest) {
    const Deferred<int> source;
    const Deferred<QString> waited;
    // The step returns a pending promise, so the 7 goes no further. The chain waits until "a"
    // arrives, and the next step turns that into two values, "a!" and 2.
    const auto piped = source.pipeInto([&](int) { return waited; }).pipeInto([](const QString& text) {
        return Promise::resolved(text + "!", 2);
    });
    const auto failed = piped.pipeInto([] { return Promise::rejected<int>(IOError("disk")); }).pipeInto([&] {
        calls << "skipped";
        return Promise::resolved();
    });
    // A step that returns nothing passes on the value it was given, so the 7 remains the outcome.
    const auto ended = source.pipeInto(note("returns nothing"));

    source.resolve(7);
    EXPECT_TRUE(piped.pending());
    waited.resolve("a");

    EXPECT_THAT(piped.outcome(), Pointee(std::tuple(QString("a!"), 2)));
    EXPECT_THAT(ended.outcome(), Pointee(std::tuple(7)));
    EXPECT_TRUE(failed.fault()->has<IOError>());
    EXPECT_THAT(calls, ElementsAre("returns nothing"));
}

TEST_F(PromiseTest, ALongChainThatSettlesAtOnceDoesNotGrowTheStack) {
    const Deferred<int> source;
    IPromise<int> chain = source;
    // Each step resolves immediately and adds 1, so 0 ends as 50,000. Settling each link from
    // within the one before would nest as many calls.
    for (int step = 0; step < 50'000; ++step) {
        chain = std::move(chain).pipeInto([](int count) { return Promise::resolved(count + 1); });
    }
    source.resolve(0);
    EXPECT_THAT(chain.outcome(), Pointee(std::tuple(50'000)));
}

TEST_F(PromiseTest, WhenListsTheLastPromisesValuesFirstAndWaitsInOrder) {
    const Deferred<int, int> first;
    // Values are listed from the last promise back to the first, each promise's own in their
    // order: 'c', nothing from the empty one, then 1 and 2. The plain string is no promise and
    // adds nothing.
    const auto joined = Promise::when(first, "ignored", Promise::resolved(), Promise::resolved('c'));
    // The second promise has already failed, but the joined one stays pending until the first has
    // settled.
    const auto failed = Promise::when(first, Promise::rejected(Error("second")));
    EXPECT_TRUE(failed.pending());

    first.resolve(1, 2);

    EXPECT_THAT(joined.outcome(), Pointee(std::tuple('c', 1, 2)));
    EXPECT_EQ(failed.fault()->toString(), "second");
    EXPECT_EQ(Promise::when(1).state(), PromiseState::RESOLVED);
}

TEST_F(PromiseTest, ACommandLivesUntilItsWorkSettlesOrIsAbandoned) {
    struct Command : Owner {
        void execute(const IPromise<>& work) {
            // The wrapped callbacks own the command while the command owns the resulting promise.
            // This cycle keeps it alive during the work, and it breaks when the callbacks are
            // dropped.
            result = work.pipeInto(keepAlive([] { return Promise::resolved(); })).fails(keepAlive([] {}));
        }
        IPromise<> result;
    };
    using Work = std::optional<Deferred<>>;
    const std::function<void(Work&)> endings[] = {
        [](Work& work) { work->resolve(); },
        [](Work& work) { work->reject(); },
        [](Work& work) { work->abort(); },
        [](Work& work) { work.reset(); },
    };
    for (const auto& end : endings) {
        Work work(std::in_place);
        auto command = std::make_shared<Command>();
        command->execute(*work);
        // This gives up the test's own reference, so from here on just the callbacks hold the
        // command.
        const std::weak_ptr<Command> watched = std::exchange(command, nullptr);
        EXPECT_FALSE(watched.expired());
        end(work);
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(PromiseTest, AShortCircuitSettlesOnTheNextTickAndTheLastCallWins) {
    IPromise<int> promise;
    {
        ShortCircuitDeferred<int> deferred;
        deferred.resolve(1);
        // Until the tick the last call counts, unlike with a plain Deferred, where the first one
        // stands. The promise also settles after its deferred has left the scope.
        promise = deferred.reject(Error("last"));
    }
    EXPECT_TRUE(promise.pending());
    settle();
    EXPECT_EQ(promise.fault()->toString(), "last");
}

TEST_F(PromiseTest, AMapSettlesEveryoneWaitingAndStartsAfresh) {
    DeferredMap<int, QString> map;
    IPromise<QString> askedAgain;
    // Asking again from a listener must give a fresh promise. If the key kept its old entry during
    // the settlement, the new request would be answered with "done" as well.
    map.createFor(1).fullfills([&] { askedAgain = map.createFor(1); });
    const auto second = map.createFor(1);
    const auto other = map.createFor(2);

    map.resolveFor(1, "done");

    EXPECT_THAT(second.outcome(), Pointee(std::tuple(QString("done"))));
    EXPECT_TRUE(other.pending());
    EXPECT_TRUE(askedAgain.pending());
}

}  // namespace
}  // namespace oblanto
