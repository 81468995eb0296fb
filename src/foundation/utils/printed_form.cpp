/*
 * Prints a double in plain decimal notation, never with an exponent, using the fewest digits that
 * read back as the same number.
 */
#include "foundation/utils/printed_form.h"

#include <QLocale>
#include <cmath>

namespace oblanto::detail {

QString printedNumber(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

}  // namespace oblanto::detail
