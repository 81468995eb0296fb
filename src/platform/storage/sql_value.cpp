/*
 * Converts a value from the alternative it holds to the type a caller asks for. Integer reads fall
 * back on the real and real reads on parsing the text, so the text "2.9" reads as 2 and text that
 * is no number as 0. Date-times become Julian days by adding the epoch offset and come back by
 * subtracting it.
 */
#include "platform/storage/sql_value.h"

#include <QLocale>
#include <cmath>

namespace oblanto {
namespace {

// Counted in whole milliseconds as SQLite does, so that JULIANDAY of a bound date-time equals the stored one.
constexpr double kMillisecondsPerDay = 86'400'000;
// Julian day 2,440,587.5, which is midnight UTC on 1 January 1970, times 86,400,000.
constexpr qint64 kUnixEpochInJulianMilliseconds = 210'866'760'000'000;

/// Cuts toward zero; 0 for what no integer can hold.
qint64 truncated(double real) {
    // NaN fails this comparison too; casting it, or a real out of range, would be undefined.
    return std::abs(real) < 0x1p63 ? static_cast<qint64>(real) : 0;
}

}  // namespace

SqlValue::SqlValue(const QDateTime& dateTime) {
    if (dateTime.isValid()) {
        content_ = static_cast<double>(dateTime.toMSecsSinceEpoch() + kUnixEpochInJulianMilliseconds) /
                   kMillisecondsPerDay;
    }
}

qint64 SqlValue::toInteger() const {
    const auto* integer = std::get_if<qint64>(&content_);
    return integer ? *integer : truncated(toReal());
}

double SqlValue::toReal() const {
    if (const auto* integer = std::get_if<qint64>(&content_)) {
        return static_cast<double>(*integer);
    }
    const auto* real = std::get_if<double>(&content_);
    return real ? *real : toText().toDouble();
}

QString SqlValue::toText() const {
    if (const auto* integer = std::get_if<qint64>(&content_)) {
        return QString::number(*integer);
    }
    if (const auto* real = std::get_if<double>(&content_)) {
        return QString::number(*real, 'g', QLocale::FloatingPointShortest);
    }
    return isNull() ? QString() : std::get<QString>(content_);
}

std::optional<QDateTime> SqlValue::toDateTime() const {
    QDateTime dateTime;
    if (const auto* text = std::get_if<QString>(&content_)) {
        // What SQLite's own DATETIME writes: "2014-03-01 12:00:00", in UTC.
        dateTime = QDateTime::fromString(*text + 'Z', Qt::ISODate).toLocalTime();
    } else if (!isNull()) {
        // Near today's Julian days a double resolves about 0.04 ms, so the product is rounded
        // first; cutting alone could lose a millisecond.
        const double sinceEpoch = toReal() * kMillisecondsPerDay - kUnixEpochInJulianMilliseconds;
        dateTime = QDateTime::fromMSecsSinceEpoch(truncated(std::round(sinceEpoch)));
    }
    return dateTime.isValid() ? std::optional(dateTime) : std::nullopt;
}

}  // namespace oblanto
