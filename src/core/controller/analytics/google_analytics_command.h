#pragma once

#include <memory>

#include "core/model/device/device_token.h"
#include "core/service/analytics/i_analytics_service.h"

namespace oblanto {

/// Runs for each `AnalyticsSignal`, and lives no longer than that dispatch. Logging in is how a user consents
/// to statistics, so what happens before that is never recorded.
class GoogleAnalyticsCommand {
public:
    GoogleAnalyticsCommand(const IAnalyticsData& data, std::shared_ptr<DeviceToken> deviceToken,
                           std::shared_ptr<IAnalyticsService> service);

    void execute();

private:
    const IAnalyticsData& data_;
    std::shared_ptr<DeviceToken> deviceToken_;
    std::shared_ptr<IAnalyticsService> service_;
};

}  // namespace oblanto
