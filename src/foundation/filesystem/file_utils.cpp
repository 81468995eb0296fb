#include "foundation/filesystem/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "foundation/logging/logger.h"

namespace oblanto {

namespace {

void logFailure(const QString& text, const QString& file) {
    Logger::log(typeid(FileUtils), text + QDir::toNativeSeparators(file), Logger::levels.error);
}

bool replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

QString FileUtils::readUtfBytes(const QString& file, bool failSilently) {
    QFile stream(file);
    if (stream.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = stream.readAll();
        if (stream.error() == QFile::NoError) {
            return QString::fromUtf8(bytes);
        }
    }
    if (!failSilently) {
        logFailure("Failed to read file ", file);
    }
    return "";
}

void FileUtils::writeUtfBytes(const QString& file, const QString& content, Mode mode) {
    QFileInfo(file).dir().mkpath(".");
    const auto store = mode == Mode::Append ? append : replace;
    if (!store(file, content.toUtf8())) {
        logFailure("Failed to write to file ", file);
    }
}

}  // namespace oblanto
