#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/model/analytics/google_analytics_data.h"

namespace oblanto {

/// The form text that reports `hit` in version 1 of the Measurement Protocol; absent for an unknown kind of
/// hit. A value that is absent or empty stands in it as "null".
[[nodiscard]] std::optional<QByteArray> hitBody(const IGoogleAnalyticsData& hit, const QString& clientId);

}  // namespace oblanto
