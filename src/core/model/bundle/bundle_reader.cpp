/*
 * Runs each slice read as a job on the file worker, against a source that keeps the file open
 * between reads.
 */
#include "core/model/bundle/bundle_reader.h"

#include <optional>

#include "foundation/async/worker_promise.h"
#include "platform/storage/file.h"
#include "platform/storage/file_system.h"

namespace oblanto {

class BundleReader::Source {
public:
    Source(QString path, qint64 basePosition) : path_(std::move(path)), basePosition_(basePosition) {}

    QByteArray read(int offset, int length) {
        // If opening throws, file_ stays empty and the next read tries again.
        if (!file_) {
            file_.emplace(path_, File::Mode::Read);
        }
        // The 64-bit base position comes first, so the sum can't overflow an int. With base 100,
        // offset 50 and length 25 the file needs at least 175 bytes.
        if (offset < 0 || length < 0 || basePosition_ + offset + length > file_->size()) {
            throw IOError("The entry lies outside the bundle");
        }
        file_->seek(basePosition_ + offset);
        return file_->read(length);
    }

private:
    QString path_;
    qint64 basePosition_;
    std::optional<File> file_;
};

BundleReader::BundleReader(const QString& file, qint64 basePosition)
    : source_(std::make_shared<Source>(file, basePosition)) {}

IPromise<QByteArray> BundleReader::execute(int offset, int length) {
    if (!source_) {
        return {};
    }
    // The job shares ownership of the source, so a read under way keeps it alive through dispose.
    return runOn(fileWorker(), lifetime_,
                 [source = source_, offset, length] { return source->read(offset, length); });
}

void BundleReader::dispose() {
    source_.reset();
    lifetime_.end();
}

}  // namespace oblanto
