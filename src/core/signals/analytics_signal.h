#pragma once

#include "core/model/analytics/analytics_data.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Reports usage: `analytics->dispatch(AnalyticsPageViewData(item, page))`.
class AnalyticsSignal : public Signal<const IAnalyticsData&> {};

}  // namespace oblanto
