#include "foundation/logging/logger.h"

#include <QStringList>
#include <algorithm>

#include "foundation/filesystem/file_utils.h"
#include "foundation/logging/logfile_writer.h"
#include "foundation/utils/date_utils.h"
#include "foundation/utils/string_utils.h"
#include "platform/runtime/clock.h"

namespace oblanto {

QString Logger::readLogfile() {
    return FileUtils::readUtfBytes(LogfileWriter::current().logFile());
}

QString Logger::readLastLoggedLines(int numLines) {
    const QStringList lines = readLogfile().split(FileUtils::kLineEnding);
    return lines.last(std::clamp<qsizetype>(numLines, 0, lines.size())).join(FileUtils::kLineEnding);
}

void Logger::write(const QString& source, QString message, LoggerLevel level) {
    const QString time = DateUtils::formatIsoDateString(runClock().now());
    LogfileWriter::current().logToFile(
        StringUtils::format("{0}; {1}; {2}; {3}", time, source, level.name, message.replace(';', ',')));
}

}  // namespace oblanto
