/*
 * Runs submitted jobs on a thread pool and brings their outcomes back to the main thread through
 * queued calls. The callbacks wait in `reports` under the job's number until `report` takes them
 * out. `submit` belongs on the main thread, as the map and the counter have no lock.
 */
#include "platform/runtime/worker.h"

#include <QObject>
#include <QThreadPool>
#include <map>

#include "platform/runtime/activity.h"
#include "platform/runtime/runtime.h"

namespace oblanto {

struct Worker::Pool {
    struct Report {
        Activity activity{Activity::Kind::Job};
        Signal<std::optional<Error>> finished;
    };

    void report(quint64 id, const std::optional<Error>& error) {
        const auto node = reports.extract(id);
        guarded([&] { node.mapped().finished.dispatch(error); });
    }

    // The callbacks stay here, on the main thread; only the job and its number cross over.
    std::map<quint64, Report> reports;
    quint64 nextId = 0;
    QObject mainThread;
    QThreadPool threads;
};

Worker::Worker(int threads) : pool_(std::make_unique<Pool>()) {
    pool_->threads.setMaxThreadCount(threads);
}

Worker::~Worker() {
    // Drops the jobs that have not started, then waits for the others, which still use the pool.
    pool_->threads.clear();
    pool_->threads.waitForDone();
}

Connection Worker::submit(Lifetime& lifetime, std::function<void()> job, std::function<void()> done,
                          std::function<void(const Error&)> failed) {
    const quint64 id = pool_->nextId++;
    // Held by the listener below. Cutting the connection destroys the listener and with it this
    // token, which tells a job not yet started that nobody waits.
    const auto interest = std::make_shared<bool>();

    pool_->threads.start(
        [pool = pool_.get(), id, wanted = std::weak_ptr(interest), job = std::move(job)]() mutable {
            std::optional<Error> error;
            try {
                if (!wanted.expired()) {
                    job();
                }
            } catch (const std::exception& thrown) {
                error.emplace(thrown);
            }
            job = nullptr;
            QMetaObject::invokeMethod(
                &pool->mainThread, [pool, id, error] { pool->report(id, error); }, Qt::QueuedConnection);
        });

    // Adding the listener after the start loses nothing: the report is queued, so it can't run
    // before control is back in the event loop.
    return pool_->reports[id].finished.addOnce(
        lifetime,
        [interest, done = std::move(done), failed = std::move(failed)](const std::optional<Error>& error) {
            if (error) {
                failed(*error);
            } else {
                done();
            }
        });
}

}  // namespace oblanto
