#pragma once

#include <QString>
#include <QStringList>
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "foundation/utils/printed_form.h"

namespace oblanto {

namespace detail {

/// What a placeholder needs to know of its argument.
struct FormatArgument {
    /// Absent for an absent value and for an empty text.
    std::optional<QString> text;
    /// Zero, not-a-number or false.
    bool falseLike = false;
};

template <class T>
[[nodiscard]] FormatArgument formatArgument(const T& value) {
    if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
        return {};
    } else if constexpr (std::is_arithmetic_v<T>) {
        return {printedForm(value), value == T() || std::isnan(value)};
    } else if constexpr (std::convertible_to<const T&, QString>) {
        const QString& text = value;
        return text.isEmpty() ? FormatArgument{} : FormatArgument{text};
    } else if constexpr (MayBeAbsent<T>) {
        return value ? formatArgument(*value) : FormatArgument{};
    } else {
        return {printedForm(value)};
    }
}

enum class FalseLike { Printed, Skipped };

[[nodiscard]] QString fillPlaceholders(QStringView pattern, std::initializer_list<FormatArgument> arguments,
                                       FalseLike rule);

}  // namespace detail

/// Small operations on texts. A null QString is treated like the empty one.
struct StringUtils {
    static inline const QString empty = "";

    [[nodiscard]] static bool hasValue(const QString& s) { return !s.isEmpty(); }

    template <std::same_as<QString> Text>
    [[nodiscard]] static bool hasValue(const std::optional<Text>& s) {
        return s && hasValue(*s);
    }

    /// Strips blanks, tabs, line feeds, form feeds and carriage returns, and no other white space.
    [[nodiscard]] static QString trim(const QString& s);

    /// Strips any of `characters` from one end.
    [[nodiscard]] static QString trimLeft(const QString& source, const QString& characters);
    [[nodiscard]] static QString trimRight(const QString& source, const QString& characters);

    /// The trimmed pieces between the delimiters, less the empty ones.
    [[nodiscard]] static QStringList delimit(const QString& s, const QString& delimiter);

    /// Replaces each "{N}" with the printed form of argument N, in one pass. An argument that is missing,
    /// absent or the empty text prints as "null".
    template <class... Args>
    [[nodiscard]] static QString format(const QString& pattern, const Args&... args) {
        return detail::fillPlaceholders(pattern, {detail::formatArgument(args)...},
                                        detail::FalseLike::Printed);
    }

    /// Turns each carriage return and line feed into a line feed; a lone carriage return stays.
    [[nodiscard]] static QString normalizeLineEndings(QString s);
};

/// Like `StringUtils::format`, but the placeholder stays where its argument is missing, absent, the empty
/// text, zero, not-a-number or false.
template <class... Args>
[[nodiscard]] QString formatString(const QString& pattern, const Args&... args) {
    return detail::fillPlaceholders(pattern, {detail::formatArgument(args)...}, detail::FalseLike::Skipped);
}

}  // namespace oblanto
