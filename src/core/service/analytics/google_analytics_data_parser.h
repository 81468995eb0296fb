#pragma once

#include "core/service/analytics/i_google_analytics_data_parser.h"

namespace oblanto {

/// Activations and opened issues become events. A shown page becomes a page view, or an app view where the
/// analytics property is one for apps.
class GoogleAnalyticsDataParser final : public IGoogleAnalyticsDataParser {
public:
    [[nodiscard]] std::shared_ptr<IGoogleAnalyticsData> parse(const IAnalyticsData& data) const override;
};

}  // namespace oblanto
