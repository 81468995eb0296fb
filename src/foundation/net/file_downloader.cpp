#include "foundation/net/file_downloader.h"

#include "foundation/logging/logger.h"
#include "platform/storage/file_system.h"

namespace oblanto {

FileDownloader::FileDownloader() {
    urlStream_.open().add(lifetime_, [this] { open().dispatch(); });
    urlStream_.progress().add(lifetime_, [this](const ProgressEvent& event) { onProgress(event); });
    urlStream_.complete().add(lifetime_, [this] { onComplete(); });
    urlStream_.ioError().add(lifetime_, [this](const ErrorEvent& event) { fail(ioError(), event); });
    urlStream_.securityError().add(lifetime_,
                                   [this](const ErrorEvent& event) { fail(securityError(), event); });
}

FileDownloader::~FileDownloader() {
    abort();
}

void FileDownloader::download(const HttpRequest& request, const QString& localFile) {
    abort();
    file_.emplace(localFile, File::Mode::Write);
    urlStream_.load(request);
}

void FileDownloader::abort() {
    urlStream_.close();
    if (!file_) {
        return;
    }
    const QString path = file_->path();
    file_.reset();
    try {
        deleteFile(path);
    } catch (const IOError& error) {
        Logger::log(this, "Failed to delete file: " + error.message(), Logger::levels.warning);
    }
}

void FileDownloader::onProgress(const ProgressEvent& event) {
    try {
        if (urlStream_.bytesAvailable() > SAVE_BUFFER_SIZE) {
            writeToDisk();
        }
    } catch (const IOError& error) {
        fail(ioError(), {error.message()});
        return;
    }
    progress().dispatch(event);
}

void FileDownloader::onComplete() {
    try {
        writeToDisk();
        file_->close();
    } catch (const IOError& error) {
        fail(ioError(), {error.message()});
        return;
    }
    file_.reset();
    complete().dispatch();
}

void FileDownloader::fail(Signal<const ErrorEvent&>& signal, const ErrorEvent& event) {
    abort();
    signal.dispatch(event);
}

void FileDownloader::writeToDisk() {
    file_->write(urlStream_.takeBytes());
}

}  // namespace oblanto
