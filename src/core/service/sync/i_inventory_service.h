#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/service/i_service.h"
#include "core/service/sync/sync_result.h"
#include "foundation/async/promise.h"

namespace oblanto {

/// Asks the back end for the subscriber's issues, one request at a time. It stores nothing.
class IInventoryService : public virtual IService {
public:
    /// Fetches the changes since `lastSyncAt`, or all issues without it. Rejects with a SyncError, or with
    /// the Error of a reply that cannot be read.
    virtual IPromise<SyncResult> synchronize(const QString& deviceKey,
                                             const std::optional<QDateTime>& lastSyncAt = std::nullopt) = 0;
};

}  // namespace oblanto
