#pragma once

#include <QByteArray>

namespace oblanto {

/// Bytes from the system's cryptographic random source.
[[nodiscard]] QByteArray randomBytes(qsizetype count);

}  // namespace oblanto
