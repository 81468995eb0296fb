#pragma once

#include <QString>
#include <optional>

#include "platform/storage/file.h"

namespace oblanto {

/// The logger's file work. A full log file is moved aside, so there are never more than two. Each line has
/// reached the system when the call returns, and so survives a crash.
class LogfileWriter {
public:
    static constexpr qint64 MAX_LOG_FILE_SIZE_BYTES = 102400;

    [[nodiscard]] static LogfileWriter& current();

    LogfileWriter();

    [[nodiscard]] const QString& logFile() const { return logFile_; }
    [[nodiscard]] QString logFileOld() const { return logFile_ + ".bak"; }

    /// A line that cannot be written is lost, with a note in the debug output; the next one tries again.
    void logToFile(const QString& value);

private:
    void open();

    QString logFile_;
    std::optional<File> stream_;
};

}  // namespace oblanto
