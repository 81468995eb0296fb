#pragma once

#include <QString>

namespace oblanto {

/// An issue key as part of a file name. Keys come from the server, so whatever could lead out of a directory
/// is percent-encoded. An ordinary key stays as it is, and different keys give different names.
[[nodiscard]] QString keyInFileName(const QString& key);

}  // namespace oblanto
