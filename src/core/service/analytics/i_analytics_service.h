#pragma once

#include "core/model/analytics/analytics_data.h"

namespace oblanto {

/// Takes reports of what the user does, wherever they go from there.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Reports `data` now or later. The caller never hears how it went.
    virtual void track(const IAnalyticsData& data) = 0;
};

}  // namespace oblanto
