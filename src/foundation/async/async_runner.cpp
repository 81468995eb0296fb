#include "foundation/async/async_runner.h"

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

IPromise<> start(AsyncRunnable& unit) {
    try {
        return unit.execute();
    } catch (const std::exception& error) {
        return Promise::rejected(Error(error));
    }
}

}  // namespace

IPromise<AsyncRunner::Batch> AsyncRunner::executeBatch(Batch batch) {
    if (batch.empty()) {
        return Promise::resolved(Batch{std::make_shared<NullRunnable>()});
    }
    jobs_.push_back({.units = std::move(batch)});
    IPromise<Batch> promise = jobs_.back().deferred.promise();
    if (!std::exchange(working_, true)) {
        runUnits();
    }
    return promise;
}

void AsyncRunner::dispose() {
    lifetime_.end();
    working_ = false;
    const auto abandoned = std::exchange(jobs_, {});
    if (!abandoned.empty()) {
        abandoned.front().units[abandoned.front().finished]->dispose();
    }
}

// A loop, so that units that settle at once don't grow the stack.
void AsyncRunner::runUnits() {
    IPromise<> result;
    do {
        const Job& job = jobs_.front();
        result = start(*job.units[job.finished]);
        if (result.pending()) {
            result.thenFinally(lifetime_.guard([this, result] {
                if (finishUnit(result)) {
                    runUnits();
                }
            }));
            return;
        }
    } while (finishUnit(result));
}

/// Returns whether there is more to run. The batch's listeners may have destroyed the runner by then.
bool AsyncRunner::finishUnit(const IPromise<>& result) {
    const bool failed = result.state() != PromiseState::RESOLVED;
    if (!failed && ++jobs_.front().finished < jobs_.front().units.size()) {
        return true;
    }
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    const Batch finished(job.units.rend() - static_cast<std::ptrdiff_t>(job.finished), job.units.rend());
    const Lifetime::Watch runner = lifetime_.watch();

    // The listeners are guarded because the batches behind this one must run whatever they throw.
    if (failed) {
        Fault fault = result.fault() && result.fault()->size() > 0 ? *result.fault() : Fault(nullptr);
        for (const auto& unit : finished) {
            fault.append(unit);
        }
        guarded([&] { job.deferred.reject(fault.append(job.units[job.finished])); });
        return runner.pin() && (working_ = !jobs_.empty());
    }
    const bool more = working_ = !jobs_.empty();
    guarded([&] { job.deferred.resolve(finished); });
    return more && runner.pin();
}

}  // namespace oblanto
