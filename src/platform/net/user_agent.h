#pragma once

#include <QString>

namespace oblanto {

/// What every request calls its sender. At first it has the form "Mozilla/5.0 (iOS; U; sv-SE) Qt/6.4.2", with
/// "Android" or the system's name in the place of "iOS".
[[nodiscard]] QString defaultUserAgent();

/// Holds for all later requests of the run.
void setDefaultUserAgent(const QString& userAgent);

}  // namespace oblanto
