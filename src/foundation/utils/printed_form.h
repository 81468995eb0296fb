#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <concepts>
#include <ranges>
#include <type_traits>
#include <typeinfo>

#include "platform/runtime/type_name.h"

namespace oblanto {

namespace detail {

/// A pointer or an optional.
template <class T>
concept MayBeAbsent = !std::convertible_to<T, QString> && requires(const T& value) {
    *value;
    static_cast<bool>(value);
};

[[nodiscard]] QString printedNumber(double number);

}  // namespace detail

/// How a value appears in log lines and formatted texts. A type gives itself a form with a `toString()`
/// member or a free `toString(value)`; any other object prints as "[object Name]", a class (its `typeid`) as
/// "[class Name]", a list comma-joined, and what is absent as "null".
template <class T>
[[nodiscard]] QString printedForm(const T& value) {
    if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
        return "null";
    } else if constexpr (std::convertible_to<T, QString>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return QString::number(value);
    } else if constexpr (std::floating_point<T>) {
        return detail::printedNumber(value);
    } else if constexpr (std::same_as<T, std::type_info>) {
        return "[class " + className(value) + "]";
    } else if constexpr (std::same_as<T, QDateTime>) {
        return value.isValid() ? value.toString(Qt::ISODate) : "null";
    } else if constexpr (detail::MayBeAbsent<T>) {
        return value ? printedForm(*value) : "null";
    } else if constexpr (requires { QString(value.toString()); }) {
        return value.toString();
    } else if constexpr (requires { QString(toString(value)); }) {
        return toString(value);
    } else if constexpr (std::ranges::range<T>) {
        QStringList elements;
        for (const auto& element : value) {
            if constexpr (detail::MayBeAbsent<std::ranges::range_value_t<T>>) {
                elements << (element ? printedForm(element) : QString());
            } else {
                elements << printedForm(element);
            }
        }
        return elements.join(',');
    } else {
        return "[object " + className(typeid(value)) + "]";
    }
}

}  // namespace oblanto
