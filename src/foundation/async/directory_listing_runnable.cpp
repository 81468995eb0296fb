/*
 * Lists the directory on the file worker and settles the promise from its callbacks.
 */
#include "foundation/async/directory_listing_runnable.h"

#include "platform/storage/file_system.h"

namespace oblanto {

IPromise<> DirectoryListingRunnable::execute() {
    const Deferred<> listed;
    fileWorker().run(
        lifetime_, [path = directory] { return listDirectory(path); },
        [this, listed](QStringList entries) {
            // Stored before resolving, since listeners run inside resolve and may read files
            // there.
            outcome = std::move(entries);
            listed.resolve();
        },
        [listed](const Error& error) { listed.reject(ErrorEvent{error.message()}); });
    return listed.promise();
}

}  // namespace oblanto
