#pragma once

#include <QFile>
#include <QString>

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
    [[nodiscard]] bool moveAsideIfFull();
    [[nodiscard]] bool open();
    [[nodiscard]] bool append(const QByteArray& bytes);

    QString logFile_;
    QFile stream_;
};

}  // namespace oblanto
