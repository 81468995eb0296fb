#include "core/service/sync/inventory_service.h"

#include "core/app/app_config.h"
#include "core/net/backend_request.h"
#include "core/service/sync/sync_reply.h"
#include "foundation/utils/date_utils.h"
#include "platform/xml/xml_writer.h"

namespace oblanto {
namespace {

constexpr auto kTimeout = 6000ms;

HttpRequest requestFor(const QString& deviceKey, const std::optional<QDateTime>& lastSyncAt) {
    std::vector<XmlAttribute> attributes{{"devicekey", deviceKey}};
    if (lastSyncAt) {
        attributes.push_back({"date", DateUtils::formatIsoDateString(lastSyncAt)});
    }
    const AppConfig& config = AppConfig::current();
    return BackendRequest::post(lastSyncAt ? config.incrementalSyncServiceUri : config.fullSyncServiceUri,
                                writeXmlElement("data", attributes));
}

}  // namespace

IPromise<SyncResult> InventoryService::synchronize(const QString& deviceKey,
                                                   const std::optional<QDateTime>& lastSyncAt) {
    const auto failWith = [this](SyncError error) {
        return [this, error] {
            loader_.close();
            return error;
        };
    };
    reply_ = {};
    reply_.resolveOn(loader_.complete(), [this] { return parseSyncReply(loader_.data()); })
        .rejectOn(loader_.ioError(), failWith(SyncError::INVOCATION))
        .rejectOn(loader_.securityError(), failWith(SyncError::INVOCATION))
        .rejectAfter(kTimeout, failWith(SyncError::TIMEOUT));
    return reply_.run([&] { loader_.load(requestFor(deviceKey, lastSyncAt)); });
}

}  // namespace oblanto
