#pragma once

#include <QByteArray>
#include <memory>

#include "core/model/device/device_token.h"
#include "core/repository/device/i_device_repository.h"
#include "core/service/search/i_search_services.h"
#include "foundation/async/deferred_dispatcher.h"
#include "platform/net/http_loader.h"

namespace oblanto {

/// The client of the back end's search. A new query abandons the one that is running.
class SearchService : public ISearchService {
public:
    SearchService(std::shared_ptr<IDeviceRepository> deviceRepo, std::shared_ptr<DeviceToken> deviceToken)
        : deviceRepo_(std::move(deviceRepo)), deviceToken_(std::move(deviceToken)) {}

    void postConstruct() { initialize(); }
    /// Refreshes the DeviceToken, whose key a query sends.
    void initialize() { deviceRepo_->read(); }

    IPromise<SearchResult> query(const QString& phrase, int page = 1) override;

private:
    std::shared_ptr<IDeviceRepository> deviceRepo_;
    std::shared_ptr<DeviceToken> deviceToken_;
    HttpLoader loader_;
    DeferredDispatcher<QByteArray> reply_;
};

}  // namespace oblanto
