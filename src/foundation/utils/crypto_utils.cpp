#include "foundation/utils/crypto_utils.h"

#include <QRandomGenerator>
#include <cmath>

#include "foundation/utils/string_utils.h"

namespace oblanto {

QString CryptoUtils::getAnonymousUuid() {
    constexpr qsizetype kDigits = 32;
    QString digits;
    while (digits.size() < kDigits) {
        digits += QString::number(QRandomGenerator::system()->generate(), 16);
    }
    const QString variant = QString::number(getRandomIntWithinRange(0x8, 0xb), 16);
    return StringUtils::format("{0}-{1}-4{2}-{3}{4}-{5}", digits.mid(0, 8), digits.mid(8, 4),
                               digits.mid(12, 3), variant, digits.mid(15, 3), digits.mid(18, 12));
}

int CryptoUtils::getRandomIntWithinRange(int min, int max) {
    const double count = static_cast<double>(max) - min + 1;
    return static_cast<int>(std::floor(QRandomGenerator::global()->generateDouble() * count) + min);
}

}  // namespace oblanto
