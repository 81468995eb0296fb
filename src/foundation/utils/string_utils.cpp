/*
 * Fills numbered placeholders in a pattern and trims, splits and normalizes texts. The pattern is
 * consumed from the left, and inserted text goes straight to the result, so an argument that
 * itself contains "{0}" is not expanded.
 */
#include "foundation/utils/string_utils.h"

namespace oblanto {
namespace {

/// The length of the placeholder with which `text` begins; 0 if it begins with none.
qsizetype placeholderLength(QStringView text) {
    if (!text.startsWith(u'{')) {
        return 0;
    }
    qsizetype end = 1;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') {
        ++end;
    }
    return end > 1 && end < text.size() && text[end] == u'}' ? end + 1 : 0;
}

detail::FormatArgument argumentFor(QStringView placeholder,
                                   std::initializer_list<detail::FormatArgument> arguments) {
    bool fits = false;
    // The braces are cut off before parsing. A number too large for uint fails to parse and, like
    // an index past the last argument, yields an argument without text.
    const uint index = placeholder.sliced(1).chopped(1).toUInt(&fits);
    return fits && index < arguments.size() ? arguments.begin()[index] : detail::FormatArgument{};
}

}  // namespace

QString detail::fillPlaceholders(QStringView pattern, std::initializer_list<FormatArgument> arguments,
                                 FalseLike rule) {
    QString result;
    result.reserve(pattern.size());
    while (!pattern.isEmpty()) {
        const QStringView placeholder = pattern.first(placeholderLength(pattern));
        // A length of 0 makes the placeholder empty; one character is then copied, so each round
        // shortens the pattern and the loop ends.
        if (placeholder.isEmpty()) {
            result += pattern.front();
            pattern = pattern.sliced(1);
            continue;
        }
        const FormatArgument argument = argumentFor(placeholder, arguments);
        // For the argument 0, Skipped leaves "{0}" standing, while Printed writes "0".
        if (rule == FalseLike::Skipped && (!argument.text || argument.falseLike)) {
            result += placeholder;
        } else {
            result += argument.text.value_or(QStringLiteral("null"));
        }
        pattern = pattern.sliced(placeholder.size());
    }
    return result;
}

QString StringUtils::trim(const QString& s) {
    const QString whiteSpace = QStringLiteral(" \t\n\f\r");
    return trimRight(trimLeft(s, whiteSpace), whiteSpace);
}

QString StringUtils::trimLeft(const QString& source, const QString& characters) {
    qsizetype start = 0;
    while (start < source.size() && characters.contains(source[start])) {
        ++start;
    }
    return source.mid(start);
}

QString StringUtils::trimRight(const QString& source, const QString& characters) {
    qsizetype end = source.size();
    while (end > 0 && characters.contains(source[end - 1])) {
        --end;
    }
    return source.left(end);
}

QStringList StringUtils::delimit(const QString& s, const QString& delimiter) {
    QStringList pieces;
    for (const QString& piece : s.split(delimiter)) {
        // Emptiness is tested after trimming, so "a, ,b" split at "," gives "a" and "b" only.
        if (const QString trimmed = trim(piece); hasValue(trimmed)) {
            pieces.append(trimmed);
        }
    }
    return pieces;
}

QString StringUtils::normalizeLineEndings(QString s) {
    return s.replace("\r\n", "\n");
}

}  // namespace oblanto
