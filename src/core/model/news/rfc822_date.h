#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace oblanto {

/// Reads a feed's date, "[Tue,] 3 Jan [20]12 09:15[:00] zone", where the zone is an offset such as "+0100" or
/// a name such as "GMT" or "EST". The weekday, which feeds often get wrong, is not checked.
[[nodiscard]] std::optional<QDateTime> parseRfc822Date(const QString& text);

}  // namespace oblanto
