/*
 * Reads and writes whole files, turning failures into exceptions that name the file.
 */
#include "publisher/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace oblanto::publisher {
namespace {

[[noreturn]] void fail(const QFileDevice& file) {
    throw std::runtime_error((file.fileName() + ": " + file.errorString()).toStdString());
}

}  // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(file);
    }
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The permissions are narrowed before any bytes are written. Until `commit` succeeds, the file
    // at `path` keeps its earlier content.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        fail(file);
    }
}

}  // namespace oblanto::publisher
