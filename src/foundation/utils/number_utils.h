#pragma once

#include <QString>

namespace oblanto {

/// Reads a number from a document, a reply or a link. Nothing here fails.
struct NumberUtils {
    /// Reads a decimal number, or a hexadecimal one after "0x", with an optional sign and white space around
    /// it. An empty text gives 0, and one that is no number gives not-a-number.
    [[nodiscard]] static double toNumber(const QString& text);

    /// Cuts the fraction and keeps the low 32 bits; not-a-number and the infinities give 0.
    [[nodiscard]] static qint32 toInt32(double number) { return static_cast<qint32>(toUint32(number)); }
    [[nodiscard]] static quint32 toUint32(double number);

    [[nodiscard]] static qint32 toInt32(const QString& text) { return toInt32(toNumber(text)); }
    [[nodiscard]] static quint32 toUint32(const QString& text) { return toUint32(toNumber(text)); }
};

}  // namespace oblanto
