/*
 * Lets several threads draw the next index from one shared counter, so a slow item holds up only
 * its own thread.
 */
#include "publisher/parallel.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace oblanto::publisher {

void inParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(std::min(count, QThread::idealThreadCount()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (int index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
    // If this rethrows, the destructors of the remaining futures still wait for their threads,
    // which use the locals by reference.
    for (auto& worker : workers) {
        worker.get();
    }
}

}  // namespace oblanto::publisher
