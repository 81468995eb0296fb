/*
 * Logs through the logger and the log file writer, then compares the files on disk byte for byte
 * or by fragments. It also covers the text file helpers, whose failures end up in the same log.
 */
#include "foundation/logging/logger.h"

#include "foundation/filesystem/file_utils.h"
#include "foundation/logging/logfile_writer.h"
#include "foundation/utils/date_utils.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

struct Speaker {};

using LoggerTest = DeviceTest;

TEST_F(LoggerTest, WritesOnlyTheSeriousLevelsInFourFields) {
    const Speaker speaker;
    EXPECT_EQ(Logger::readLastLoggedLines(3), "");
    for (const LoggerLevel level : {Logger::levels.none, Logger::levels.debug, Logger::levels.notice}) {
        Logger::log(&speaker, "unheard", level);
    }
    // Semicolons separate the fields, so those in a message become commas. A pointer is logged as
    // an object, a typeid as a class.
    Logger::log(&speaker, "å;b;c", Logger::levels.warning);
    Logger::log(typeid(Speaker), "", Logger::levels.system);

    const QString time = DateUtils::formatIsoDateString(clock().now());
    const QString last = time + "; [class Speaker]; system; null\n";
    EXPECT_EQ(logText(), time + "; [object Speaker]; warning; å,b,c\n" + last);
    // The text ends in a line break, and the empty piece after it counts as a line, so asking for
    // two returns one entry.
    EXPECT_EQ(Logger::readLastLoggedLines(2), last);
}

TEST_F(LoggerTest, MovesAFullFileAsideBeforeTheNextLine) {
    // One byte short of the limit: the empty line adds its line break and fills the file exactly.
    // The next line then moves it aside, replacing the older backup.
    const QByteArray nearlyFull(LogfileWriter::MAX_LOG_FILE_SIZE_BYTES - 1, 'x');
    putFile(storageFile("logs/app.log"), nearlyFull);
    putFile(storageFile("logs/app.log.bak"), "older");

    LogfileWriter::current().logToFile("");
    LogfileWriter::current().logToFile("fresh");

    EXPECT_EQ(contentOf(storageFile("logs/app.log.bak")), nearlyFull + "\n");
    EXPECT_EQ(logText(), "fresh\n");
}

TEST_F(LoggerTest, LosesOnlyTheLinesThatItCannotWrite) {
    // A plain file blocks the directory, so this line is lost. The writer tries again for the next
    // line, which succeeds once the obstacle is gone.
    putFile(storageFile("logs"), "a file where the directory belongs");
    LogfileWriter::current().logToFile("lost");
    QFile::remove(storageFile("logs"));
    LogfileWriter::current().logToFile("kept");
    EXPECT_EQ(logText(), "kept\n");
}

TEST_F(LoggerTest, TextFilesRoundTripAndLogTheirFailures) {
    const QString file = storageFile("new/text");
    EXPECT_EQ(FileUtils::readUtfBytes(file), "");
    // The default mode replaces the content, Append extends it, and line endings pass through
    // unchanged.
    FileUtils::writeUtfBytes(file, "replaced");
    FileUtils::writeUtfBytes(file, "å\n");
    FileUtils::writeUtfBytes(file, "ö\r\n", FileUtils::Mode::Append);
    EXPECT_EQ(FileUtils::readUtfBytes(file), "å\nö\r\n");
    EXPECT_EQ(logText(), "");

    // The parent is a regular file, so nothing can exist below it and both calls fail. They log
    // the failure and do not throw.
    FileUtils::writeUtfBytes(file + "/below", "x");
    EXPECT_EQ(FileUtils::readUtfBytes(file + "/below", false), "");
    EXPECT_TRUE(logText().contains("[class FileUtils]; error; Failed to write to file " + file + "/below\n"));
    EXPECT_TRUE(logText().contains("[class FileUtils]; error; Failed to read file " + file + "/below\n"));
}

}  // namespace
}  // namespace oblanto
