/*
 * Passes an analytics event on to the service once the user is authorised, an anonymous UUID
 * exists and a property ID is configured; otherwise it logs the reason and drops the event.
 */
#include "core/controller/analytics/google_analytics_command.h"

#include <utility>

#include "core/app/app_config.h"
#include "foundation/logging/logger.h"

namespace oblanto {

// The event is held by reference, so it must outlive the command.
GoogleAnalyticsCommand::GoogleAnalyticsCommand(const IAnalyticsData& data,
                                               std::shared_ptr<DeviceToken> deviceToken,
                                               std::shared_ptr<IAnalyticsService> service)
    : data_(data), deviceToken_(std::move(deviceToken)), service_(std::move(service)) {}

void GoogleAnalyticsCommand::execute() {
    // Authorisation is tested first; LogInCommand withdraws it at the start of every login.
    if (!deviceToken_->authorized) {
        Logger::log(this, "aborting: user is not authorized", Logger::levels.notice);
    } else if (deviceToken_->anonymousUuid.isEmpty()) {
        Logger::log(this, "aborting: anonymous UUID is missing", Logger::levels.warning);
    } else if (AppConfig::current().googleAnalyticsExternalPropertyId.isEmpty()) {
        Logger::log(this, "aborting: external property ID not set", Logger::levels.warning);
    } else {
        service_->track(data_);
    }
}

}  // namespace oblanto
