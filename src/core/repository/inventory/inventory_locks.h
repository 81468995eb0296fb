#pragma once

#include "foundation/async/async_lock.h"

namespace oblanto {

/// Keeps the use cases that change the inventory out of each other's way. There is one for the app.
struct InventoryLocks {
    /// Held from a synchronisation's request to the end of its merge, so that the next one asks for the
    /// changes since then.
    AsyncLock synchronization;

    /// Held by whoever reads rows or bundle files in order to write them: a merge, the end of a download, and
    /// a deletion. Nobody waits for the network while holding it.
    AsyncLock changes;
};

}  // namespace oblanto
