/*
 * Wraps an unbuffered QFile so that a failed call becomes an IOError that names the path. Opening
 * for anything but reading first creates the parent directory. Seeks and reads are checked against
 * the current size before they reach QFile, and a transfer that moves fewer bytes than asked
 * counts as a failure.
 */
#include "platform/storage/file.h"

#include <QFileInfo>

#include <unistd.h>

#include "platform/runtime/error.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

QIODevice::OpenMode openModeOf(File::Mode mode) {
    switch (mode) {
        case File::Mode::Read: return QIODevice::ReadOnly;
        case File::Mode::Write: return QIODevice::WriteOnly | QIODevice::Truncate;
        case File::Mode::Append: return QIODevice::WriteOnly | QIODevice::Append;
        case File::Mode::Update: return QIODevice::ReadWrite;
    }
    return QIODevice::NotOpen;
}

}  // namespace

File::File(const QString& path, Mode mode) : file_(path) {
    if (mode != Mode::Read) {
        createDirectory(QFileInfo(path).path());
    }
    if (!file_.open(openModeOf(mode) | QIODevice::Unbuffered)) {
        fail("open");
    }
}

void File::seek(qint64 position) {
    if (position < 0 || position > size()) {
        throw IOError(QString("Position %1 is outside %2").arg(position).arg(path()));
    }
    if (!file_.seek(position)) {
        fail("seek in");
    }
}

QByteArray File::read(qint64 length) {
    // Comparing with what is left, instead of adding `length` to the position, cannot overflow. At
    // position 90 of 100 bytes, a length of 10 passes and 11 throws.
    if (length < 0 || length > size() - position()) {
        throw IOError("Unexpected end of file in " + path());
    }
    QByteArray bytes(length, Qt::Uninitialized);
    if (file_.read(bytes.data(), length) != length) {
        fail("read");
    }
    return bytes;
}

QByteArray File::readAll() {
    return read(size() - position());
}

void File::write(QByteArrayView bytes) {
    if (!bytes.isEmpty() && file_.write(bytes.data(), bytes.size()) != bytes.size()) {
        fail("write to");
    }
}

void File::truncate(qint64 size) {
    if (!file_.resize(size)) {
        fail("truncate");
    }
}

void File::sync() {
    // This call goes past QFile, so the reason comes from errno and not from `file_`, which `fail`
    // would quote.
    if (fsync(file_.handle()) != 0) {
        throw IOError(QString("Cannot write to %1: %2").arg(path(), qt_error_string()));
    }
}

void File::close() {
    // QFile's `close` returns nothing, so an older error is cleared first: what stands afterwards
    // came from closing.
    file_.unsetError();
    file_.close();
    if (file_.error() != QFile::NoError) {
        fail("close");
    }
}

void File::fail(const char* action) const {
    throw IOError(QString("Cannot %1 %2: %3").arg(action, path(), file_.errorString()));
}

}  // namespace oblanto
