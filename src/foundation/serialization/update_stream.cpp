#include "foundation/serialization/update_stream.h"

#include <utility>

#include "platform/storage/file.h"
#include "platform/storage/file_system.h"

namespace oblanto {

void UpdateStream::openAsync(const QString& path) {
    fileWorker().run(
        lifetime_,
        [path] {
            const auto file = std::make_shared<File>(path, File::Mode::Update);
            return Opened{file, file->readAll()};
        },
        [this](Opened opened) {
            opened_ = std::move(opened);
            complete_.dispatch();
        },
        [this](const Error& error) { ioError_.dispatch({error.message()}); });
}

QByteArray UpdateStream::takeContent() {
    return std::exchange(opened_.content, {});
}

void UpdateStream::close() {
    // Nothing was written to the file, so a failure to close it loses nothing.
    const auto report = [this] { closed_.dispatch(); };
    fileWorker().run(
        lifetime_, [file = std::exchange(opened_, {}).file] { file->close(); }, report,
        [report](const Error&) { report(); });
}

void UpdateStream::abandon() {
    lifetime_.end();
    opened_ = {};
}

}  // namespace oblanto
