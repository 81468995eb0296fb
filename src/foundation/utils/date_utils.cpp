#include "foundation/utils/date_utils.h"

#include <QList>
#include <algorithm>
#include <chrono>

#include "platform/runtime/error.h"

namespace oblanto {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

/// Far beyond any date that is meant, and small enough to keep the arithmetic from overflowing.
constexpr int kLargestField = 999'999;

[[noreturn]] void refuse() {
    throw Error("This date does not conform to W3CDTF.");
}

int field(const QList<QStringView>& fields, qsizetype index) {
    bool readable = false;
    const int value = fields.value(index).toInt(&readable);
    if (!readable || value < 0 || value > kLargestField) {
        refuse();
    }
    return value;
}

QDate dayOf(QStringView text) {
    const auto fields = text.split(u'-');
    const QDate day =
        QDate(field(fields, 0), 1, 1).addMonths(field(fields, 1) - 1).addDays(field(fields, 2) - 1);
    if (!day.isValid()) {
        refuse();
    }
    return day;
}

milliseconds fractionOf(QStringView digits) {
    if (!std::ranges::all_of(digits, [](QChar digit) { return digit.isDigit(); })) {
        refuse();
    }
    return milliseconds(digits.left(3).toString().leftJustified(3, '0').toInt());
}

/// Reads "hh:mm[:ss[.fff]]".
milliseconds durationOf(QStringView text) {
    const auto fields = text.split(u':');
    milliseconds duration = hours(field(fields, 0)) + minutes(field(fields, 1));
    if (const QStringView third = fields.value(2); !third.isEmpty()) {
        const auto pieces = third.split(u'.');
        duration += seconds(field(pieces, 0)) + fractionOf(pieces.value(1));
    }
    return duration;
}

/// How long after midnight UTC of `day` the time of day `text` is.
milliseconds utcTimeOf(QStringView text, QDate day) {
    if (const qsizetype zone = text.indexOf(u'Z'); zone >= 0) {
        return durationOf(text.toString().remove(zone, 1));
    }
    if (const qsizetype zone = text.indexOf(u'+'); zone >= 0) {
        return durationOf(text.first(zone)) - durationOf(text.sliced(zone + 1));
    }
    if (const qsizetype zone = text.indexOf(u'-'); zone >= 0) {
        return durationOf(text.first(zone)) + durationOf(text.sliced(zone + 1));
    }
    return durationOf(text) - seconds(day.startOfDay().offsetFromUtc());
}

QString localText(const std::optional<QDateTime>& date, QStringView pattern) {
    return date ? date->toLocalTime().toString(pattern) : QString();
}

}  // namespace

QDateTime DateUtils::parseIsoDateString(const QString& str) {
    try {
        const qsizetype separator = str.indexOf('T');
        if (separator < 0) {
            refuse();
        }
        const QDate day = dayOf(QStringView(str).first(separator));
        const milliseconds time = utcTimeOf(QStringView(str).sliced(separator + 1), day);
        return QDateTime(day, QTime(0, 0), Qt::UTC).addMSecs(time.count());
    } catch (const Error& error) {
        throw Error("Unable to parse the string [" + (str.isNull() ? "null" : str) +
                    "] into a date. The internal error was: " + error.toString());
    }
}

QString DateUtils::formatIsoDateString(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid()) {
        return {};
    }
    return date->toOffsetFromUtc(date->toLocalTime().offsetFromUtc()).toString(Qt::ISODate);
}

QString DateUtils::formatShortDateString(const std::optional<QDateTime>& date) {
    return localText(date, u"yyyy-MM-dd");
}

QString DateUtils::formatShortTimeString(const std::optional<QDateTime>& date) {
    return localText(date, u"HH:mm");
}

}  // namespace oblanto
