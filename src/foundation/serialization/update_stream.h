#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/runtime/error.h"
#include "platform/signals/signal.h"

namespace oblanto {

class File;

/// A file that is opened, read whole and closed off the main thread.
class UpdateStream {
public:
    /// Creates the file if it is missing, and reads it. Ends with `complete` or `ioError`.
    void openAsync(const QString& path);

    /// Returns all that was read. The file keeps it.
    [[nodiscard]] QByteArray takeContent();

    /// Ends with `closed`, never inside this call.
    void close();

    /// Closes the file, or keeps it from being opened. No event follows.
    void abandon();

    [[nodiscard]] Signal<>& complete() { return complete_; }
    [[nodiscard]] Signal<const ErrorEvent&>& ioError() { return ioError_; }
    [[nodiscard]] Signal<>& closed() { return closed_; }

private:
    struct Opened {
        std::shared_ptr<File> file;
        QByteArray content;
    };

    Opened opened_;
    Signal<> complete_;
    Signal<const ErrorEvent&> ioError_;
    Signal<> closed_;
    Lifetime lifetime_;
};

}  // namespace oblanto
