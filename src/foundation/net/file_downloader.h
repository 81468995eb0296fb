#pragma once

#include <QString>
#include <optional>

#include "platform/net/http_request.h"
#include "platform/net/http_stream.h"
#include "platform/net/transfer_events.h"
#include "platform/storage/file.h"

namespace oblanto {

/// Writes the body of a reply to a file while it arrives, so that a large file is never held in memory.
///
/// On `complete` the whole body is in the closed file, whatever the reply's status. Every other end, a failed
/// write and the downloader's destruction included, leaves no file. It has no time-out, and can be reused.
class FileDownloader : public TransferEvents {
public:
    /// Bytes are written once more than this many are waiting.
    static constexpr qsizetype SAVE_BUFFER_SIZE = 102400;

    FileDownloader();
    ~FileDownloader();

    /// Creates or empties `localFile` and sends the request. Throws an IOError, and sends nothing, if the
    /// file cannot be opened.
    void download(const HttpRequest& request, const QString& localFile);

    /// Stops the running download, if any, and deletes its file. No event follows.
    void abort();

private:
    void onProgress(const ProgressEvent& event);
    void onComplete();
    void fail(Signal<const ErrorEvent&>& signal, const ErrorEvent& event);
    void writeToDisk();

    std::optional<File> file_;
    HttpStream urlStream_;
    Lifetime lifetime_;
};

}  // namespace oblanto
