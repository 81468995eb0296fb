#pragma once

#include <memory>

#include "core/repository/device/i_device_repository.h"
#include "core/service/service_base.h"
#include "core/service/sync/i_inventory_service.h"
#include "foundation/async/deferred_dispatcher.h"
#include "platform/net/http_loader.h"

namespace oblanto {

/// The client of the back end's full and incremental synchronisation.
class InventoryService : public ServiceBase, public IInventoryService {
public:
    /// Refreshes the DeviceToken, whose key the caller is about to send.
    explicit InventoryService(const std::shared_ptr<IDeviceRepository>& deviceRepo) { deviceRepo->read(); }

    IPromise<SyncResult> synchronize(const QString& deviceKey,
                                     const std::optional<QDateTime>& lastSyncAt) override;

private:
    HttpLoader loader_;
    DeferredDispatcher<SyncResult> reply_;
};

}  // namespace oblanto
