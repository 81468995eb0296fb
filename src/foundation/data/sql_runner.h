#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/async/promise.h"
#include "foundation/data/sql_runnable.h"
#include "platform/runtime/clock.h"
#include "platform/signals/owner.h"
#include "platform/storage/database.h"

namespace oblanto {

/// The one queue through which the app reaches its database, "app.db" in the storage directory.
///
/// Batches run strictly in the order in which they were handed in, off the main thread, and each one's
/// listeners run before the next starts. A plain batch is a unit of order and of reporting, not of
/// atomicity. The database is open only while work is queued.
class SQLRunner : public Owner {
public:
    using Batch = std::vector<std::shared_ptr<SQLRunnableBase>>;
    /// Of the runnable whose statement ran last, or of a NullRunnable for an empty batch.
    using BatchPromise = IPromise<std::shared_ptr<AsyncRunnable>>;

    enum class RunnerState { READY = 0, PROCESSING = 1, CLOSING = 2, ERROR = 4 };

    static constexpr auto STATEMENT_CACHE_TIME = 30000ms;

    /// A failing statement rejects the batch with an ErrorEvent and its `shared_ptr<SQLRunnableBase>`; the
    /// statements before it stay in effect, and those behind it never run. Once the database has failed to
    /// open or close, every batch that is not empty is rejected with that SqlError.
    BatchPromise executeBatch(Batch batch);

    /// A batch that takes effect as a whole or, if a statement fails or the process dies, not at all.
    BatchPromise executeTransaction(Batch batch);

    /// A batch of one, which keeps the row class. (If the text was split and the runnable has a record class,
    /// the promise gives the runnable itself, since the later pieces have plain rows.)
    template <class ItemClass>
    IPromise<SQLRunnablePtr<ItemClass>> execute(SQLRunnablePtr<ItemClass> runnable) {
        return executeBatch({runnable}).pipeInto([runnable](const std::shared_ptr<AsyncRunnable>& ranLast) {
            const auto typed = std::dynamic_pointer_cast<SQLRunnable<ItemClass>>(ranLast);
            return Promise::resolved(typed ? typed : runnable);
        });
    }

    [[nodiscard]] RunnerState state() const { return state_; }

    /// How long prepared statements are kept after the queue last moved on.
    void setCacheTimeInMs(std::chrono::milliseconds time) { cacheTime_ = time; }

private:
    struct QueuedBatch {
        Batch runnables;
        Deferred<std::shared_ptr<AsyncRunnable>> deferred;
        bool atomic = false;
    };
    struct Statement;
    struct BatchReport;

    /// Runs `job` on the database's thread and `done` on ours. If the job throws, the queue breaks down.
    template <class Job, class Done>
    void withDatabase(Job job, Done done);
    [[nodiscard]] static BatchReport run(const std::vector<Statement>& statements, bool atomic,
                                         Database& database);

    BatchPromise enqueue(Batch batch, bool atomic);
    void open();
    /// Waits for the environment's `databaseLatency` first.
    void runNextBatch();
    void sendNextBatch();
    void finishBatch(const BatchReport& report);
    void close();
    void breakDown(const SqlError& error);
    void renewCache();

    RunnerState state_ = RunnerState::READY;
    /// The first one is running.
    std::deque<QueuedBatch> pendingBatches_;
    std::optional<SqlError> currentFault_;
    std::chrono::milliseconds cacheTime_ = STATEMENT_CACHE_TIME;
    ScopedConnection cacheTimeout_;
    /// Touched only on the database's thread.
    std::shared_ptr<Database> connection_ = std::make_shared<Database>();
};

}  // namespace oblanto
