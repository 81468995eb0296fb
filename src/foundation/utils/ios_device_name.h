#pragma once

#include <QString>

namespace oblanto {

/// The name of the model whose identifier, such as "iPad4,4", ends the system's description.
[[nodiscard]] QString iosDeviceName(const QString& osDescription);

}  // namespace oblanto
