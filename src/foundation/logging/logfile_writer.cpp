#include "foundation/logging/logfile_writer.h"

#include <QDebug>
#include <QFileInfo>

#include "foundation/filesystem/file_utils.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

void trace(const Error& error) {
    qDebug().noquote() << "> se.zentrov.logging.Logger::logToFile" << error.message();
}

}  // namespace

LogfileWriter& LogfileWriter::current() {
    return runLocal<LogfileWriter>();
}

LogfileWriter::LogfileWriter() : logFile_(storagePath("logs/app.log")) {
    try {
        open();
    } catch (const IOError& error) {
        trace(error);
    }
}

void LogfileWriter::logToFile(const QString& value) {
    try {
        if (QFileInfo(logFile_).size() >= MAX_LOG_FILE_SIZE_BYTES) {
            stream_.reset();
            moveFile(logFile_, logFileOld());
        }
        open();
        stream_->write((value + FileUtils::kLineEnding).toUtf8());
    } catch (const IOError& error) {
        trace(error);
    }
}

void LogfileWriter::open() {
    if (!stream_) {
        stream_.emplace(logFile_, File::Mode::Append);
    }
}

}  // namespace oblanto
