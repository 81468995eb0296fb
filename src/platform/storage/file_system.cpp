/*
 * Reads, writes, moves and lists files by path. Contents go through File or QSaveFile, while
 * renames, deletions and listings use std::filesystem, whose error codes `check` turns into
 * IOErrors. The writers differ in what a failure leaves behind: `writeFile` empties its target
 * first, `appendToFile` cuts back to the old size, `replaceFile` commits a temporary file, and
 * `swapInFile` renames a finished neighbour into place.
 */
#include "platform/storage/file_system.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <filesystem>
#include <system_error>

#include "platform/runtime/runtime.h"
#include "platform/storage/file.h"

namespace oblanto {
namespace {

namespace fs = std::filesystem;

struct FileWorker : Worker {};

// Uses Qt's own encoding of file names, so that std::filesystem and QFile reach the same file by
// the same path.
fs::path nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

void check(const std::error_code& error, const char* action, const QString& path) {
    if (error) {
        throw IOError(QString("Cannot %1 %2: %3").arg(action, path, QString::fromStdString(error.message())));
    }
}

void writeWhole(const QString& path, File::Mode mode, QByteArrayView bytes) {
    File file(path, mode);
    file.write(bytes);
    // Without this explicit call, a failure to close would pass for a successful write.
    file.close();
}

}  // namespace

QString storagePath(const QString& relativePath) {
    const QString& root = Runtime::current().environment().storageDirectory;
    return relativePath.isEmpty() ? root : root + '/' + relativePath;
}

qint64 freeStorageSpace() {
    return Runtime::current().environment().freeSpace();
}

Worker& fileWorker() {
    return runLocal<FileWorker>();
}

QByteArray readFile(const QString& path) {
    return File(path, File::Mode::Read).readAll();
}

void writeFile(const QString& path, QByteArrayView bytes) {
    writeWhole(path, File::Mode::Write, bytes);
}

void appendToFile(const QString& path, QByteArrayView bytes) {
    File file(path, File::Mode::Append);
    // Taken before the first new byte goes in: if 30 of 50 bytes reach a file of 100, it is cut
    // from 130 back to 100.
    const qint64 sizeBefore = file.size();
    try {
        file.write(bytes);
        file.close();
    } catch (const IOError&) {
        try {
            file.truncate(sizeBefore);
        } catch (const IOError&) {
            // The torn end costs only itself when the file is read.
        }
        // The caller learns why the append failed, even if the cut failed as well.
        throw;
    }
}

void replaceFile(const QString& path, QByteArrayView bytes) {
    createDirectory(QFileInfo(path).path());
    QSaveFile file(path);
    // Unbuffered, because `commit` overlooks a failure to write out the buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit()) {
        throw IOError(QString("Cannot replace %1: %2").arg(path, file.errorString()));
    }
}

void swapInFile(const QString& path, QByteArrayView bytes) {
    const QString staged = path + ".new";
    // Set up before the write, so that a half-written staged file goes too when the write or the
    // move throws. After a successful move nothing bears that name, and the removal has no effect.
    const auto clearAway = qScopeGuard([&] { QFile::remove(staged); });
    writeFile(staged, bytes);
    moveFile(staged, path);
}

void moveFile(const QString& from, const QString& to) {
    createDirectory(QFileInfo(to).path());
    std::error_code error;
    fs::rename(nativePath(from), nativePath(to), error);
    check(error, "move", from);
}

void deleteFile(const QString& path) {
    std::error_code error;
    fs::remove(nativePath(path), error);
    // A missing file is no error to `fs::remove`, which tells of it only by returning false.
    check(error, "delete", path);
}

void createDirectory(const QString& path) {
    std::error_code error;
    fs::create_directories(nativePath(path), error);
    check(error, "create the directory", path);
}

QStringList listDirectory(const QString& path) {
    QStringList entries;
    std::error_code error;
    // QDir cannot tell an empty directory from one that it failed to read.
    for (fs::directory_iterator entry(nativePath(path), error), end; entry != end; entry.increment(error)) {
        entries << QFile::decodeName(entry->path().c_str());
    }
    // An iterator that fails to open or to advance becomes the end iterator, so the loop just
    // stops and the failure shows only here.
    check(error, "list", path);
    entries.sort();
    return entries;
}

void excludeFromBackup(const QString& directory) {
    // The conventional marker of a directory whose content can be fetched again.
    const QString tag = directory + "/CACHEDIR.TAG";
    try {
        if (!QFileInfo::exists(tag)) {
            writeFile(tag, "Signature: 8a477f597d28d172789f06886806bc55\n");
        }
    } catch (const IOError& error) {
        qWarning("%s", error.what());
    }
}

qint64 freeSpaceAt(const QString& directory) {
    // Climbs to the nearest ancestor that can be queried, since a directory that doesn't exist yet
    // has no volume to ask. For /data/a/b with only /data present, the third try answers. The path
    // is made absolute so that the climb ends at the root.
    for (fs::path path = nativePath(QDir(directory).absolutePath());; path = path.parent_path()) {
        std::error_code error;
        const fs::space_info space = fs::space(path, error);
        if (!error) {
            return static_cast<qint64>(space.available);
        }
        if (!path.has_relative_path()) {
            return 0;
        }
    }
}

}  // namespace oblanto
