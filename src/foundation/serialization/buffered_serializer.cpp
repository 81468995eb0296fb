#include "foundation/serialization/buffered_serializer.h"

#include <utility>

#include "foundation/logging/logger.h"
#include "platform/runtime/clock.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

void warn(const QString& message) {
    Logger::log(typeid(BufferedSerializer), message, Logger::levels.warning);
}

QByteArray joined(const std::deque<QByteArray>& entries) {
    QByteArray bytes;
    for (const QByteArray& entry : entries) {
        bytes += entry;
    }
    return bytes;
}

}  // namespace

void BufferedSerializer::setPath(const QString& path) {
    file_ = storagePath(path);
}

void BufferedSerializer::store(const ISerializable& data) {
    buffer_.push_back(codec_.encode(data));
    persistTimer_ = every(timerInterval_, lifetime_, [this] { persistBuffer(); });
}

void BufferedSerializer::persistBuffer() {
    if (deserializationNode_) {
        return;
    }
    try {
        appendToFile(file_, joined(buffer_));
        buffer_.clear();
    } catch (const IOError& error) {
        warn("failed to persist buffer: " + error.toString());
        if (buffer_.size() > kMaxUnsavedRecords) {
            const std::size_t dropped = buffer_.size() - kMaxUnsavedRecords;
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(dropped));
            warn(QString("dropped the %1 oldest records that could not be persisted").arg(dropped));
        }
    }
}

// The chain moves only on the events of `stream_`, so none of its steps can outlive this object.
async2::IPromise<> BufferedSerializer::deserialize() {
    persistTimer_.disconnect();
    if (deserializationNode_) {
        return deserializationNode_->deferred();
    }
    const auto last = async2::nodeOf([this] { return readFile(); })
                          .append([this] { bufferAvailableData(); })
                          .append([this] { deserializeBuffer(); })
                          .append([this] { return closeFile(); })
                          .append([this] { postProcess(); });
    last.deferred().fails([this] { postProcess(); });
    deserializationNode_ = last;
    last.head().execute();
    return last.deferred();
}

async2::IPromise<> BufferedSerializer::readFile() {
    deferredReadStream_.emplace(stream_).resolveOn(&UpdateStream::complete).rejectOn(&UpdateStream::ioError);
    stream_.openAsync(file_);
    return deferredReadStream_->deferred();
}

void BufferedSerializer::bufferAvailableData() {
    buffer_.push_front(stream_.takeContent());
}

void BufferedSerializer::deserializeBuffer() {
    RecordCodec::Decoded decoded = codec_.decode(joined(std::exchange(buffer_, {})));
    deserializedObjects_ = std::move(decoded.records);
    if (decoded.droppedAny) {
        warn("there were errors during deserialization");
    }
}

async2::IPromise<> BufferedSerializer::closeFile() {
    deferredCloseStream_.emplace(stream_).resolveOn(&UpdateStream::closed);
    stream_.close();
    return deferredCloseStream_->deferred();
}

void BufferedSerializer::postProcess() {
    deserializationNode_.reset();
    deferredReadStream_.reset();
    deferredCloseStream_.reset();
    stream_.abandon();
}

void BufferedSerializer::dispose() {
    buffer_.clear();
    persistTimer_.disconnect();
    if (deserializationNode_) {
        deserializationNode_->dispose();
    }
    postProcess();
    file_.clear();
}

}  // namespace oblanto
