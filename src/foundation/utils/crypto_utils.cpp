#include "foundation/utils/crypto_utils.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <cmath>

#include "foundation/utils/string_utils.h"
#include "platform/runtime/random.h"

namespace oblanto {
namespace {

constexpr qsizetype kDigits = 32;
constexpr qsizetype kBytesAtATime = 32;

/// At least `kDigits` hexadecimal digits.
QString randomDigits() {
    QString digits;
    while (digits.size() < kDigits) {
        const QByteArray bytes = randomBytes(kBytesAtATime);
        for (qsizetype at = 0; at < bytes.size(); at += sizeof(quint32)) {
            digits += QString::number(qFromBigEndian<quint32>(bytes.constData() + at), 16);
        }
    }
    return digits;
}

}  // namespace

QString CryptoUtils::getAnonymousUuid() {
    const QString digits = randomDigits();
    const QString variant = QString::number(getRandomIntWithinRange(0x8, 0xb), 16);
    return StringUtils::format("{0}-{1}-4{2}-{3}{4}-{5}", digits.mid(0, 8), digits.mid(8, 4),
                               digits.mid(12, 3), variant, digits.mid(15, 3), digits.mid(18, 12));
}

int CryptoUtils::getRandomIntWithinRange(int min, int max) {
    const double count = static_cast<double>(max) - min + 1;
    return static_cast<int>(std::floor(QRandomGenerator::global()->generateDouble() * count) + min);
}

}  // namespace oblanto
