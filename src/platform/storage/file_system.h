#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/runtime/worker.h"

// Files are named by their full paths; ask QFileInfo whether one exists and how large it is. The functions
// that take a path throw an IOError when they fail, create missing directories when they write, and may run
// on any thread.

namespace oblanto {

/// The full path of something in the application storage directory. Main thread only.
[[nodiscard]] QString storagePath(const QString& relativePath = {});

/// The bytes that can still be written to the application storage directory. Main thread only.
[[nodiscard]] qint64 freeStorageSpace();

/// The run's one thread for reads and listings; its jobs run and report in order. Main thread only.
[[nodiscard]] Worker& fileWorker();

[[nodiscard]] QByteArray readFile(const QString& path);
void writeFile(const QString& path, QByteArrayView bytes);
/// All or nothing: an append that fails, on a full disk say, is cut back off, so that a retry adds it once.
void appendToFile(const QString& path, QByteArrayView bytes);

/// Like `writeFile`, in one step: whatever happens, the file has either its old content or the new.
void replaceFile(const QString& path, QByteArrayView bytes);

/// Like `replaceFile`, but it doesn't wait for the storage medium, which would hold up the main thread. A
/// kill or a full disk leaves the old content or the new; a power cut may leave the file empty.
void swapInFile(const QString& path, QByteArrayView bytes);

/// Renames a file in one step, replacing any file at `to`.
void moveFile(const QString& from, const QString& to);

/// Does nothing if there is no such file.
void deleteFile(const QString& path);

void createDirectory(const QString& path);

/// The full paths of the directory's files and directories, hidden ones too, sorted by name.
[[nodiscard]] QStringList listDirectory(const QString& path);

/// Asks backup programs to pass over a directory. It is only a wish, so it never fails.
void excludeFromBackup(const QString& directory);

/// The bytes that can still be written to the volume on which `directory` is, or will be.
[[nodiscard]] qint64 freeSpaceAt(const QString& directory);

}  // namespace oblanto
