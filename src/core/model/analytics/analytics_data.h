#pragma once

#include <QString>
#include <utility>

#include "core/model/inventory/inventory_item.h"

namespace oblanto {

/// Something that the user did, as the screens report it. It knows nothing of how it will be sent.
struct IAnalyticsData {
    virtual ~IAnalyticsData() = default;
};

/// The app came to the front.
struct AnalyticsAppActivationData : IAnalyticsData {
    explicit AnalyticsAppActivationData(QString platform) : platform(std::move(platform)) {}

    QString platform;
};

/// An issue was opened.
struct AnalyticsPublicationViewData : IAnalyticsData {
    explicit AnalyticsPublicationViewData(InventoryItem item) : item(std::move(item)) {}

    InventoryItem item;
};

/// A page of an issue was shown.
struct AnalyticsPageViewData : IAnalyticsData {
    AnalyticsPageViewData(InventoryItem item, int page) : item(std::move(item)), page(page) {}

    InventoryItem item;
    int page;
};

}  // namespace oblanto
