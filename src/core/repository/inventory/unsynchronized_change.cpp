/*
 * Brackets a change between taking the synchronisation time away and setting it again.
 */
#include "core/repository/inventory/unsynchronized_change.h"

namespace oblanto {

IPromise<> changeUnsynchronized(const std::shared_ptr<IInventoryRepository>& inventoryRepo,
                                const std::function<IPromise<>()>& change,
                                const std::optional<QDateTime>& timeAfter) {
    const std::optional<QDateTime> timeBefore = inventoryRepo->takeLastSyncAt();
    // A rejected change skips this step, so the time stays away.
    return change().fullfills(
        [inventoryRepo, time = timeAfter ? timeAfter : timeBefore] { inventoryRepo->setLastSyncAt(time); });
}

}  // namespace oblanto
