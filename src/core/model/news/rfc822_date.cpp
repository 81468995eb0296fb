#include "core/model/news/rfc822_date.h"

#include <QRegularExpression>
#include <array>
#include <utility>

namespace oblanto {
namespace {

constexpr auto kNamedZones = std::to_array<std::pair<const char*, const char*>>({
    {"GMT", "+0000"},
    {"UT", "+0000"},
    {"UTC", "+0000"},
    {"Z", "+0000"},
    {"CET", "+0100"},
    {"CEST", "+0200"},
    {"EST", "-0500"},
    {"EDT", "-0400"},
    {"CST", "-0600"},
    {"CDT", "-0500"},
    {"MST", "-0700"},
    {"MDT", "-0600"},
    {"PST", "-0800"},
    {"PDT", "-0700"},
});

/// Years of two digits are those from 1950 to 2049.
constexpr int kFirstShortYear = 50;

/// As "+hhmm"; empty for a name that is not known.
QString offsetOf(QString zone) {
    for (const auto& [name, offset] : kNamedZones) {
        if (zone.toUpper() == name) {
            return offset;
        }
    }
    return zone.front().isLetter() ? QString() : zone.remove(':');
}

QString fullYearOf(const QString& year) {
    return year.size() > 2 ? year : (year.toInt() < kFirstShortYear ? "20" : "19") + year;
}

}  // namespace

std::optional<QDateTime> parseRfc822Date(const QString& text) {
    // Qt reads only the later, stricter form of RFC 2822, so the text is brought into that first.
    static const QRegularExpression form(
        R"(^(?:[A-Za-z]+ ?,? ?)?(?<day>\d\d? [A-Za-z]{3}) (?<year>\d\d|\d{4}) (?<time>\d\d:\d\d(?::\d\d)?) )"
        R"((?<zone>[+-]\d\d:?\d\d|[A-Za-z]+)$)");
    const QRegularExpressionMatch parts = form.match(text.simplified());
    const QString offset = parts.hasMatch() ? offsetOf(parts.captured("zone")) : QString();
    if (offset.isEmpty()) {
        return std::nullopt;
    }
    const QStringList strict{parts.captured("day"), fullYearOf(parts.captured("year")),
                             parts.captured("time"), offset};
    const QDateTime date = QDateTime::fromString(strict.join(' '), Qt::RFC2822Date);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

}  // namespace oblanto
