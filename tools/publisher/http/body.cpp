/*
 * Makes bodies from a size and a function that reads a range, whether from memory, a file or
 * generated zeros.
 */
#include "publisher/http/body.h"

#include <QFile>
#include <QFileInfo>

namespace oblanto::publisher {

Body::Body(const QByteArray& bytes)
    : Body(bytes.size(), [bytes](qint64 offset, qint64 length) { return bytes.mid(offset, length); }) {}

Body Body::ofFile(const QString& path) {
    // The size is fixed here, but the file is opened anew for each read; if that fails, the read
    // returns no bytes.
    return {QFileInfo(path).size(), [path](qint64 offset, qint64 length) {
                QFile file(path);
                return file.open(QIODevice::ReadOnly) && file.seek(offset) ? file.read(length) : QByteArray();
            }};
}

Body Body::ofZeros(qint64 size) {
    return {size, [](qint64, qint64 length) { return QByteArray(length, '\0'); }};
}

}  // namespace oblanto::publisher
