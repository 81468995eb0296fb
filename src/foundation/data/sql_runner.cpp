#include "foundation/data/sql_runner.h"

#include <QStringList>

#include "foundation/utils/string_utils.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

/// Leaves each runnable with one statement; the further ones of a text go to the end of the batch.
void expand(SQLRunner::Batch& batch) {
    for (std::size_t index = 0, given = batch.size(); index < given; ++index) {
        SQLRunnableBase& runnable = *batch[index];
        if (runnable.text.count(';') <= 1) {
            continue;
        }
        const QStringList statements = StringUtils::delimit(runnable.text, ";");
        runnable.text = statements.value(0);
        for (const QString& statement : statements.mid(1)) {
            batch.push_back(SQLRunnable<>::create(statement, runnable.params, runnable.token));
        }
    }
}

void rollBack(Database& database) {
    try {
        database.execute("ROLLBACK");
    } catch (const SqlError&) {
        // After some failures, such as a full disk, SQLite has rolled back by itself.
    }
}

}  // namespace

/// What the database's thread knows of a runnable, which itself stays on the main thread.
struct SQLRunner::Statement {
    QString text;
    SqlParameters params;
    SQLRunnableBase::Mapper mapper;
};

struct SQLRunner::BatchReport {
    /// One for each statement that succeeded.
    std::vector<SQLRunnableBase::Delivery> results;
    /// Of the statement after those.
    std::optional<ErrorEvent> error;
};

SQLRunner::BatchPromise SQLRunner::executeBatch(Batch batch) {
    return enqueue(std::move(batch), false);
}

SQLRunner::BatchPromise SQLRunner::executeTransaction(Batch batch) {
    return enqueue(std::move(batch), true);
}

SQLRunner::BatchPromise SQLRunner::enqueue(Batch batch, bool atomic) {
    const Deferred<std::shared_ptr<AsyncRunnable>> deferred;
    if (batch.empty()) {
        deferred.resolve(std::make_shared<NullRunnable>());
    } else if (currentFault_) {
        deferred.reject(*currentFault_);
    } else {
        pendingBatches_.push_back({std::move(batch), deferred, atomic});
        if (state_ == RunnerState::READY) {
            open();
        }
    }
    return deferred.promise();
}

template <class Job, class Done>
void SQLRunner::withDatabase(Job job, Done done) {
    databaseWorker().run(
        lifetime_, [connection = connection_, job = std::move(job)] { return job(*connection); },
        std::move(done), [this](const Error& error) { breakDown(SqlError(error.message())); });
}

void SQLRunner::open() {
    state_ = RunnerState::PROCESSING;
    withDatabase([path = storagePath("app.db")](Database& database) { database.open(path); },
                 [this] { runNextBatch(); });
}

void SQLRunner::runNextBatch() {
    if (const Duration latency = Runtime::current().environment().databaseLatency;
        latency > Duration::zero()) {
        std::ignore = after(latency, lifetime_, [this] { sendNextBatch(); });
    } else {
        sendNextBatch();
    }
}

void SQLRunner::sendNextBatch() {
    Batch& batch = pendingBatches_.front().runnables;
    expand(batch);
    std::vector<Statement> statements;
    statements.reserve(batch.size());
    for (const auto& runnable : batch) {
        statements.push_back({runnable->text, runnable->params, runnable->mapper_});
    }
    // No listener runs between the statements of a batch, so they cross to the other thread together.
    withDatabase([statements = std::move(statements), atomic = pendingBatches_.front().atomic](
                     Database& database) { return run(statements, atomic, database); },
                 [this](const BatchReport& report) { finishBatch(report); });
}

SQLRunner::BatchReport SQLRunner::run(const std::vector<Statement>& statements, bool atomic,
                                      Database& database) {
    BatchReport report;
    try {
        if (atomic) {
            database.execute("BEGIN");
        }
        for (const Statement& statement : statements) {
            report.results.push_back(statement.mapper(database.execute(statement.text, statement.params)));
        }
        if (atomic) {
            database.execute("COMMIT");
        }
    } catch (const Error& error) {
        report.error = {error.message()};
        if (atomic) {
            rollBack(database);
        }
    }
    return report;
}

void SQLRunner::finishBatch(const BatchReport& report) {
    const QueuedBatch batch = std::move(pendingBatches_.front());
    pendingBatches_.pop_front();
    for (std::size_t index = 0; index < report.results.size(); ++index) {
        report.results[index](*batch.runnables[index]);
    }

    // Guarded, so that a listener that throws doesn't stop the queue.
    if (report.error) {
        // A commit that fails counts as a failure of the last statement.
        const auto& failed = batch.runnables[std::min(report.results.size(), batch.runnables.size() - 1)];
        guarded([&] { batch.deferred.reject(Fault(*report.error).append(failed)); });
        if (pendingBatches_.empty()) {
            close();
        } else {
            runNextBatch();
        }
    } else if (pendingBatches_.empty()) {
        close();
        batch.deferred.resolve(batch.runnables.back());
    } else {
        guarded([&] { batch.deferred.resolve(batch.runnables.back()); });
        renewCache();
        runNextBatch();
    }
}

void SQLRunner::close() {
    state_ = RunnerState::CLOSING;
    withDatabase([](Database& database) { database.close(); },
                 [this] {
                     state_ = RunnerState::READY;
                     if (!pendingBatches_.empty()) {
                         open();
                     }
                 });
}

void SQLRunner::breakDown(const SqlError& error) {
    state_ = RunnerState::ERROR;
    currentFault_ = error;
    for (const QueuedBatch& batch : std::exchange(pendingBatches_, {})) {
        guarded([&] { batch.deferred.reject(error); });
    }
    Runtime::current().reportUncaught(error);
}

void SQLRunner::renewCache() {
    cacheTimeout_ = after(cacheTime_, lifetime_, [this] {
        withDatabase([](Database& database) { database.forgetStatements(); }, [] {});
    });
}

}  // namespace oblanto
