#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/model/inventory/inventory_item.h"
#include "core/service/invocation_result.h"

namespace oblanto {

/// Whether a reply lists all issues, or the changes since a time.
enum class RemoteSyncType { NOT_SET, INCREMENTAL, FULL };

/// "notset", "incremental" or "full".
[[nodiscard]] QString valueOf(RemoteSyncType type);
/// NOT_SET for anything but exactly "incremental" and "full".
[[nodiscard]] RemoteSyncType parseRemoteSyncType(const QString& value);

/// Why a synchronisation got no reply. The numbers are the codes.
enum class SyncError { TIMEOUT = 1, INVOCATION = 2 };

/// The back end's answer to a synchronisation.
struct SyncResult {
    /// What to ask for changes since, next time.
    std::optional<QDateTime> lastSyncAt;
    RemoteSyncType syncType = RemoteSyncType::NOT_SET;
    /// In the reply's order. Both statuses of each are the back end's.
    InventoryItems items;
    InvocationResult invocationResult{InvocationStatus::NOT_SET};
};

}  // namespace oblanto
