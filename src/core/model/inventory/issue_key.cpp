/*
 * Escapes a key character by character for use in a file name.
 */
#include "core/model/inventory/issue_key.h"

#include <QLatin1String>

namespace oblanto {

QString keyInFileName(const QString& key) {
    constexpr QLatin1String kEncoded("/\\%");
    QString name;
    for (const QChar character : key) {
        // The percent sign is encoded too; otherwise "a/b" and "a%2Fb" would both give "a%2Fb".
        if (character < u' ' || kEncoded.contains(character)) {
            name += QString::asprintf("%%%02X", character.unicode());
        } else {
            name += character;
        }
    }
    return name;
}

}  // namespace oblanto
