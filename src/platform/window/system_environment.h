#pragma once

#include <optional>

#include "platform/runtime/environment.h"

namespace oblanto {

/// The real device. The storage directory, which is created if it is missing, is by default where the system
/// keeps this program's data; throws an IOError if it cannot be written. The keyring's entry is the
/// program's, or the given directory's. Needs the Program.
[[nodiscard]] Environment systemEnvironment(const std::optional<QString>& storageDirectory = std::nullopt);

}  // namespace oblanto
