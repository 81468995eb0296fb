#pragma once

#include <QByteArray>

namespace oblanto {

inline constexpr qsizetype kMaxInflatedBytes = 64 * 1024 * 1024;

/// Decompresses raw DEFLATE data (RFC 1951: no header, no checksum). Throws an IOError when the data is
/// damaged or cut short, or would grow beyond `maxBytes`. It may run on any thread.
[[nodiscard]] QByteArray inflateRaw(QByteArrayView compressed, qsizetype maxBytes = kMaxInflatedBytes);

}  // namespace oblanto
