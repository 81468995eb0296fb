#pragma once

#include <QDateTime>
#include <QString>
#include <concepts>
#include <map>
#include <optional>
#include <variant>

namespace oblanto {

/// A parameter or a column: NULL, an integer, a real or a text. A date-time is a real, its Julian day.
class SqlValue {
public:
    using Content = std::variant<std::monostate, qint64, double, QString>;

    SqlValue() = default;
    SqlValue(std::integral auto integer) : content_(static_cast<qint64>(integer)) {}
    SqlValue(double real) : content_(real) {}
    /// Never NULL: a null QString is the empty text.
    SqlValue(QString text) : content_(std::move(text)) {}
    SqlValue(const char* text) : content_(QString(text)) {}
    /// NULL if it is not valid.
    SqlValue(const QDateTime& dateTime);
    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}

    [[nodiscard]] const Content& content() const { return content_; }
    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(content_); }

    /// NULL reads as 0, as a null text and as no date-time.
    [[nodiscard]] qint64 toInteger() const;
    [[nodiscard]] int toInt() const { return static_cast<int>(toInteger()); }
    [[nodiscard]] double toReal() const;
    [[nodiscard]] QString toText() const;
    [[nodiscard]] std::optional<QDateTime> toDateTime() const;

    bool operator==(const SqlValue&) const = default;

private:
    Content content_;
};

/// Values by parameter name, with the prefix that the statement uses: `{{"@key", key}, {"@year", 2014}}`.
using SqlParameters = std::map<QString, SqlValue>;

}  // namespace oblanto
