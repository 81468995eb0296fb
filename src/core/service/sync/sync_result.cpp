#include "core/service/sync/sync_result.h"

namespace oblanto {

QString valueOf(RemoteSyncType type) {
    switch (type) {
        case RemoteSyncType::INCREMENTAL: return "incremental";
        case RemoteSyncType::FULL: return "full";
        case RemoteSyncType::NOT_SET: break;
    }
    return "notset";
}

RemoteSyncType parseRemoteSyncType(const QString& value) {
    for (const RemoteSyncType type : {RemoteSyncType::INCREMENTAL, RemoteSyncType::FULL}) {
        if (value == valueOf(type)) {
            return type;
        }
    }
    return RemoteSyncType::NOT_SET;
}

}  // namespace oblanto
