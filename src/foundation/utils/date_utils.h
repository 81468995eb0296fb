#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace oblanto {

/// Instants as W3C date-time texts, and as the short texts of the screens. Everything is printed in the
/// device's time zone. An absent or invalid date prints as the null text, which `format` shows as "null".
struct DateUtils {
    /// Reads "YYYY-MM-DDThh:mm[:ss[.fff]][Z|+hh:mm|-hh:mm]". A field beyond its range carries into the next
    /// larger one, and a time without a zone has the local offset of that day's midnight.
    /// Throws an Error for a text that it cannot read.
    [[nodiscard]] static QDateTime parseIsoDateString(const QString& str);

    /// "YYYY-MM-DDThh:mm:ss" and the zone designator.
    [[nodiscard]] static QString formatIsoDateString(const std::optional<QDateTime>& date);

    /// "YYYY-MM-DD"
    [[nodiscard]] static QString formatShortDateString(const std::optional<QDateTime>& date);

    /// "hh:mm"
    [[nodiscard]] static QString formatShortTimeString(const std::optional<QDateTime>& date);
};

}  // namespace oblanto
