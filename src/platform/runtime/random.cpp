/*
 * Fills whole 32-bit words from the system generator and returns the first `count` bytes.
 */
#include "platform/runtime/random.h"

#include <QRandomGenerator>
#include <vector>

namespace oblanto {

QByteArray randomBytes(qsizetype count) {
    // Rounds up: 5 bytes take 2 words.
    std::vector<quint32> words(static_cast<std::size_t>(count) / sizeof(quint32) + 1);
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return {reinterpret_cast<const char*>(words.data()), count};
}

}  // namespace oblanto
