/*
 * Splits `count` items into runs of nearly equal size, of which the calling thread does the first
 * and the global pool the others. The call returns when all have ended and rethrows the first
 * exception that was caught.
 */
#include "platform/runtime/parallel.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <mutex>

namespace oblanto {

void inParallel(int count, int leastPerRun, const std::function<void(int from, int to)>& work) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    // A run on one of the pool's own threads could wait for runs queued behind it.
    const int runs = pool.contains(QThread::currentThread())
                         ? 1
                         : std::clamp(count / std::max(leastPerRun, 1), 1, QThread::idealThreadCount());
    std::mutex failing;
    std::exception_ptr failure;
    const auto run = [&](int index) {
        try {
            // Neighbouring runs share a bound, so no item is missed or done twice: 10 items in 3
            // runs give 0 to 3, 3 to 6 and 6 to 10. The product is taken in 64 bits so that it
            // can't overflow.
            work(static_cast<int>(qint64{count} * index / runs),
                 static_cast<int>(qint64{count} * (index + 1) / runs));
        } catch (...) {
            const std::lock_guard lock(failing);
            if (!failure) {
                failure = std::current_exception();
            }
        }
    };
    QSemaphore done;
    for (int index = 1; index < runs; ++index) {
        pool.start([&, index] {
            run(index);
            done.release();
        });
    }
    run(0);
    // Waits even after a failure, because the pool's runs use this call's local variables.
    done.acquire(runs - 1);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace oblanto
