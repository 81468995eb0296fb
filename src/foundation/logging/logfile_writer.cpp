#include "foundation/logging/logfile_writer.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "foundation/filesystem/file_utils.h"
#include "platform/runtime/runtime.h"

namespace oblanto {

LogfileWriter& LogfileWriter::current() {
    return runLocal<LogfileWriter>();
}

LogfileWriter::LogfileWriter()
    : logFile_(Runtime::current().environment().storageDirectory + "/logs/app.log") {
    std::ignore = open();
}

void LogfileWriter::logToFile(const QString& value) {
    if (!(moveAsideIfFull() && open() && append((value + FileUtils::kLineEnding).toUtf8()))) {
        qDebug().noquote() << "> se.zentrov.logging.Logger::logToFile" << stream_.errorString();
    }
}

bool LogfileWriter::moveAsideIfFull() {
    if (QFileInfo(logFile_).size() < MAX_LOG_FILE_SIZE_BYTES) {
        return true;
    }
    QFile::remove(logFileOld());
    return stream_.rename(logFileOld());
}

bool LogfileWriter::open() {
    if (stream_.isOpen()) {
        return true;
    }
    QFileInfo(logFile_).dir().mkpath(".");
    stream_.setFileName(logFile_);
    return stream_.open(QIODevice::Append | QIODevice::Unbuffered);
}

bool LogfileWriter::append(const QByteArray& bytes) {
    return stream_.write(bytes) == bytes.size();
}

}  // namespace oblanto
