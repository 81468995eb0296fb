#pragma once

#include <QByteArray>

#include "core/service/sync/sync_result.h"

namespace oblanto {

/// Reads the body of a synchronisation reply (docs/backend-protocol.md). Throws an Error if it is not
/// well-formed, if an item's dates cannot be read, or if it has neither a good status nor any items: taking
/// an error page for a list would empty the inventory.
[[nodiscard]] SyncResult parseSyncReply(const QByteArray& body);

}  // namespace oblanto
