/*
 * Checks writing, replacing, moving and reading files, and unpacking raw deflate data. Failures
 * must arrive as IOError and not as empty or partial results.
 */
#include "platform/storage/file.h"
#include "platform/storage/file_system.h"
#include "platform/storage/inflate.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using FilesTest = DeviceTest;

TEST_F(FilesTest, WritingMakesDirectoriesAndReplacingLeavesNothingBehind) {
    const QString first = storagePath("a/b/första");
    const QString second = storagePath("c/second");
    // Appending creates both the file and the directories above it.
    appendToFile(first, "one");
    appendToFile(first, "two");
    replaceFile(second, "old");
    replaceFile(second, "");
    EXPECT_EQ(readFile(second), "");
    moveFile(first, second);
    EXPECT_EQ(readFile(second), "onetwo");
    // The listing would also show a temporary file left by a replacement or the move.
    EXPECT_EQ(listDirectory(storagePath("c")), QStringList{second});
    // The file has been moved away, and deleting what is not there is no error.
    EXPECT_NO_THROW(deleteFile(first));
    EXPECT_GT(freeSpaceAt(storagePath("not/yet")), 0);
}

TEST_F(FilesTest, EveryFailureIsAnError) {
    // Linux answers each write to this device as if the disk were full.
    EXPECT_THROW(writeFile("/dev/full", "x"), IOError);
    EXPECT_THROW(std::ignore = readFile(storagePath("missing")), IOError);
    EXPECT_THROW(std::ignore = listDirectory(storagePath("missing")), IOError);

    writeFile(storagePath("file"), "0123");
    EXPECT_THROW(replaceFile(storagePath("file/below"), "x"), IOError);
    File file(storagePath("file"), File::Mode::Read);
    file.seek(1);
    // After the seek 3 of the 4 bytes remain, so a length of 4 is one too many. A refused read
    // must not move the position, as the last read shows.
    for (const qint64 length : {-1LL, 4LL, 1LL << 60}) {
        EXPECT_THROW(std::ignore = file.read(length), IOError);
    }
    EXPECT_EQ(file.read(3), "123");
}

TEST(InflateTest, TakesOnlyWholeRawDataWithinItsLimit) {
    const QByteArray plain = QByteArray("page ").repeated(50'000);
    const QByteArray wrapped = qCompress(plain).mid(4);
    // qCompress puts a 4-byte length before a zlib stream. Without the stream's 2-byte header and
    // 4-byte checksum, raw deflate data is left.
    const QByteArray raw = wrapped.mid(2).chopped(4);
    EXPECT_TRUE(inflateRaw(raw, plain.size()) == plain);
    EXPECT_THROW(std::ignore = inflateRaw(raw, plain.size() - 1), IOError);
    for (const QByteArray& bad : {wrapped, raw.chopped(10), QByteArray()}) {
        EXPECT_THROW(std::ignore = inflateRaw(bad), IOError);
    }
}

}  // namespace
}  // namespace oblanto
