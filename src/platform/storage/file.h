#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace oblanto {

/// An open file whose every failure is an IOError. Nothing is buffered: when `write` returns, the system has
/// taken the bytes. It may be used on any one thread at a time.
class File {
public:
    /// Every mode but `Read` creates a missing file and its missing directories.
    enum class Mode {
        Read,
        Write,   ///< Empties the file.
        Append,  ///< Writes at the end.
        Update,  ///< Reads and writes, from the start.
    };

    File(const QString& path, Mode mode);

    [[nodiscard]] QString path() const { return file_.fileName(); }
    [[nodiscard]] qint64 size() const { return file_.size(); }
    [[nodiscard]] qint64 position() const { return file_.pos(); }
    void seek(qint64 position);

    /// Exactly `length` bytes. A length that is negative or runs past the end fails without being allocated.
    [[nodiscard]] QByteArray read(qint64 length);
    [[nodiscard]] QByteArray readAll();

    void write(QByteArrayView bytes);
    void truncate(qint64 size = 0);

    /// Waits until all that was written is on the storage medium. That is slow: call it on a worker.
    void sync();

    /// The destructor closes too, but cannot report a failure.
    void close();

private:
    [[noreturn]] void fail(const char* action) const;

    QFile file_;
};

}  // namespace oblanto
