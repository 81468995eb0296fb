#pragma once

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>

#include "core/repository/inventory/i_inventory_repository.h"
#include "foundation/async/promise.h"

namespace oblanto {

/// Runs `change`, which alters the files and the rows in several steps, with the time of the last
/// synchronisation taken away, so that whatever it leaves half done, even if the process dies, is followed by
/// a full synchronisation. When it succeeds, the time is put back, or replaced by `timeAfter` if there is
/// one.
IPromise<> changeUnsynchronized(const std::shared_ptr<IInventoryRepository>& inventoryRepo,
                                const std::function<IPromise<>()>& change,
                                const std::optional<QDateTime>& timeAfter = std::nullopt);

}  // namespace oblanto
