/*
 * Exercises a runner that executes units one after another, singly or in batches, and chains of
 * steps that are cloned before they are released. The runner tests settle each unit's work by hand
 * and look at what has started and in which order results are listed. The chain tests release a
 * value into a clone and let a tick pass before reading the outcome.
 */
#include "foundation/async/async_runner.h"

#include "foundation/async/suspended_invocation.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::Pointee;
using UnitPtr = std::shared_ptr<AsyncRunnable>;

// The test decides when a unit finishes by settling its work, which it may do even before the
// runner executes the unit.
struct Unit : AsyncRunnable {
    IPromise<> execute() override {
        started = true;
        return work;
    }
    Deferred<> work;
    bool started = false;
};

struct AsyncRunnerTest : DeviceTest {
    std::shared_ptr<Unit> a = std::make_shared<Unit>();
    std::shared_ptr<Unit> b = std::make_shared<Unit>();
    std::shared_ptr<Unit> c = std::make_shared<Unit>();
    std::shared_ptr<Unit> d = std::make_shared<Unit>();
    AsyncRunner runner;
};

TEST_F(AsyncRunnerTest, RunsOneUnitAtATimeAndSettlesABatchBeforeTheNextStarts) {
    // The listener runs while the batch settles, so its check proves that c has to wait until the
    // batch's listeners were called.
    const auto batch = runner.executeBatch({a, b}).fullfills([&] { EXPECT_FALSE(c->started); });
    const auto single = runner.execute(c);
    const auto empty = runner.executeBatch({});
    // An empty batch doesn't queue behind the running one: its outcome is there at once, with a
    // NullRunnable as its one entry.
    EXPECT_TRUE(std::dynamic_pointer_cast<NullRunnable>(std::get<0>(*empty.outcome()).at(0)));
    EXPECT_FALSE(b->started);

    // c has not started yet, so this has no effect on the order; c finishes as soon as the runner
    // reaches it.
    c->work.resolve();
    a->work.resolve();
    b->work.resolve();

    // Finished units are listed latest first: b ended after a.
    EXPECT_THAT(std::get<0>(*batch.outcome()), ElementsAre(b, a));
    EXPECT_EQ(std::get<0>(*single.outcome()), c);
}

TEST_F(AsyncRunnerTest, AFailureListsTheFinishedUnitsAndDropsTheRestOfItsBatch) {
    const auto next = std::make_shared<Unit>();
    const auto batch = runner.executeBatch({a, b, c, d}).fails([&] {
        // A unit added from the failure listener is queued, and starts once the listeners have
        // returned.
        runner.execute(next);
        EXPECT_FALSE(next->started);
    });
    a->work.resolve();
    b->work.resolve();
    c->work.reject(Error("broken"));

    const Fault& fault = *batch.fault();
    // The four entries are the error, the finished units b and a with the latest first, and then
    // c, which failed.
    ASSERT_EQ(fault.size(), 4);
    EXPECT_EQ(fault.texts().first(), "broken");
    EXPECT_THAT((std::array{*fault.at<UnitPtr>(1), *fault.at<UnitPtr>(2), *fault.at<UnitPtr>(3)}),
                ElementsAre(b, a, c));
    EXPECT_FALSE(d->started);
    EXPECT_TRUE(next->started);
}

TEST_F(AsyncRunnerTest, ALongBatchThatSettlesAtOnceDoesNotGrowTheStack) {
    a->work.resolve();
    // The one unit is already resolved, so each of the 50,000 entries finishes the moment it
    // starts. Starting the next entry from within the last one's completion would nest that many
    // calls.
    EXPECT_EQ(runner.executeBatch(AsyncRunner::Batch(50'000, a)).state(), PromiseState::RESOLVED);
}

using SuspendedInvocationTest = DeviceTest;

TEST_F(SuspendedInvocationTest, EachCloneRunsTheStepsAndResolvesATickLater) {
    int lastSteps = 0;
    const auto chain = suspended<int>()
                           .suspend([](int value, int bound) { return value + bound; }, 10)
                           .suspend([](int value) {
                               return value > 0 ? Promise::resolved(QString::number(value))
                                                : Promise::rejected<QString>(Error("negative"));
                           })
                           .suspend([&](const QString& text) { return text + QString::number(++lastSteps); });

    // 1 + 10 gives 11, which becomes "11", and the last step appends its count of 1 to make "111".
    // For -20 the sum is -10, so the second step rejects and the last one is skipped, leaving the
    // count at 1.
    const auto good = chain.clone().release(1).promise();
    const auto bad = chain.clone().release(-20).promise();
    EXPECT_TRUE(good.pending());
    EXPECT_EQ(bad.fault()->toString(), "negative");

    settle();
    EXPECT_THAT(good.outcome(), Pointee(std::tuple(QString("111"))));
    EXPECT_EQ(lastSteps, 1);
}

TEST_F(SuspendedInvocationTest, TheCloneOfAUsedChainHasNoStepsAndStillSettles) {
    auto doubling = suspended<int>().suspend([](int value) { return 2 * value; });
    auto printing = suspended<int>().suspend([](int value) { return QString::number(value); });
    // Releasing a chain uses up its steps, so the clone passes 5 through undoubled. The clone of
    // the printing chain promises a QString but has just the int 5, and rejects.
    const auto passedOn = doubling.release(1).clone().release(5).promise();
    const auto refused = printing.release(1).clone().release(5).promise();
    settle();
    EXPECT_THAT(passedOn.outcome(), Pointee(std::tuple(5)));
    EXPECT_EQ(refused.state(), PromiseState::REJECTED);
}

}  // namespace
}  // namespace oblanto
