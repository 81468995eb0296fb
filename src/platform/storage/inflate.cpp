/*
 * Hands zlib the whole input at once and collects the output in chunks of 32 KiB until zlib
 * reports the end of the stream.
 */
#include "platform/storage/inflate.h"

#include <QScopeGuard>
#include <array>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/runtime/error.h"

namespace oblanto {

QByteArray inflateRaw(QByteArrayView compressed, qsizetype maxBytes) {
    z_stream stream{};
    // Negative window bits ask for raw data.
    if (!std::in_range<uInt>(compressed.size()) || inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        throw IOError("Cannot start decompressing");
    }
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());

    QByteArray inflated;
    std::array<char, 32 * 1024> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that is cut short ends here too: once zlib can make no progress it returns
        // Z_BUF_ERROR, so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw IOError(QString("Cannot decompress: ") +
                          (stream.msg ? stream.msg : "the data is cut short"));
        }
        const auto produced = static_cast<qsizetype>(chunk.size() - stream.avail_out);
        // Checked before the chunk is kept, so the result never exceeds the limit. With a limit of
        // 40000, a first chunk of 32768 bytes is kept and a second of 8000 throws.
        if (inflated.size() + produced > maxBytes) {
            throw IOError(QString("Cannot decompress: the data grows beyond %1 bytes").arg(maxBytes));
        }
        inflated.append(chunk.data(), produced);
    }
    return inflated;
}

}  // namespace oblanto
