#pragma once

#include <QString>

namespace oblanto {

/// Reads a switch from a text. Letter case matters.
struct BooleanUtils {
    /// Off, unless the text is "true".
    [[nodiscard]] static bool stringToBoolean(const QString& value) { return value == "true"; }

    /// On, unless the text is "false".
    [[nodiscard]] static bool falseStringToBoolean(const QString& value) { return value != "false"; }
};

}  // namespace oblanto
