#pragma once

#include <QString>

namespace oblanto {

struct CryptoUtils {
    /// A new version 4 UUID in lower case, from the system's cryptographic source. It says nothing about the
    /// device or its user.
    [[nodiscard]] static QString getAnonymousUuid();

    /// From `min` to `max`, both included. Not for secrets.
    [[nodiscard]] static int getRandomIntWithinRange(int min, int max);
};

}  // namespace oblanto
