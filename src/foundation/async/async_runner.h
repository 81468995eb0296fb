#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "foundation/async/async_runnable.h"

namespace oblanto {

/// Runs batches of units strictly one unit at a time, in the order in which they were handed in. A batch's
/// promise settles before the next batch starts.
class AsyncRunner : public IDisposable {
public:
    using Batch = std::vector<std::shared_ptr<AsyncRunnable>>;

    /// Resolves with the unit; rejects with its fault values followed by the unit.
    template <std::derived_from<AsyncRunnable> Runnable>
    IPromise<std::shared_ptr<Runnable>> execute(const std::shared_ptr<Runnable>& runnable) {
        return executeBatch({runnable}).pipeInto([runnable] { return Promise::resolved(runnable); });
    }

    /// Resolves with the units, last finished first; an empty batch does so at once, with one NullRunnable.
    /// The first failure ends the batch and rejects it with the unit's fault values, the units that finished
    /// (last first), and the unit that failed.
    IPromise<Batch> executeBatch(Batch batch);

    /// Abandons all batches.
    void dispose() override;

    /// Free for the owner's use.
    int id = 0;

private:
    struct Job {
        Batch units;
        std::size_t finished = 0;
        Deferred<Batch> deferred;
    };

    void runUnits();
    [[nodiscard]] bool finishUnit(const IPromise<>& result);

    std::deque<Job> jobs_;
    bool working_ = false;
    Lifetime lifetime_;
};

}  // namespace oblanto
