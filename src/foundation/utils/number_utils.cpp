#include "foundation/utils/number_utils.h"

#include <cmath>
#include <limits>

namespace oblanto {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoToThe32 = 4294967296.0;

/// Qt would also take a second sign, white space, "inf" and "nan".
double unsignedNumber(QStringView text) {
    const bool hexadecimal = text.startsWith(u"0x", Qt::CaseInsensitive);
    if (text.isEmpty() || !(text.front().isDigit() || text.front() == u'.')) {
        return kNotANumber;
    }
    bool readable = false;
    const double number =
        hexadecimal ? static_cast<double>(text.toULongLong(&readable, 16)) : text.toDouble(&readable);
    return readable ? number : kNotANumber;
}

}  // namespace

double NumberUtils::toNumber(const QString& text) {
    const QStringView number = QStringView(text).trimmed();
    if (number.isEmpty()) {
        return 0;
    }
    if (number.front() == u'-') {
        return -unsignedNumber(number.sliced(1));
    }
    return unsignedNumber(number.front() == u'+' ? number.sliced(1) : number);
}

quint32 NumberUtils::toUint32(double number) {
    return std::isfinite(number) ? static_cast<quint32>(static_cast<qint64>(std::fmod(number, kTwoToThe32)))
                                 : 0;
}

}  // namespace oblanto
