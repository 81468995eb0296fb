#pragma once

#include <memory>

#include "core/model/analytics/analytics_data.h"
#include "core/model/analytics/google_analytics_data.h"

namespace oblanto {

/// Turns the screens' reports into hits.
class IGoogleAnalyticsDataParser {
public:
    virtual ~IGoogleAnalyticsDataParser() = default;

    /// The hit that reports `data`; null if there is none for its exact type.
    [[nodiscard]] virtual std::shared_ptr<IGoogleAnalyticsData> parse(const IAnalyticsData& data) const = 0;
};

}  // namespace oblanto
