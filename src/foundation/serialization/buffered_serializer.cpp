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

QByteArray joined(std::deque<QByteArray>::const_iterator from, std::deque<QByteArray>::const_iterator to) {
    QByteArray bytes;
    for (; from != to; ++from) {
        bytes += *from;
    }
    return bytes;
}

QByteArray joined(const std::deque<QByteArray>& entries) {
    return joined(entries.begin(), entries.end());
}

}  // namespace

void BufferedSerializer::setPath(const QString& path) {
    file_ = storagePath(path);
}

// The timer is not restarted by later records, so a steady trickle of them is still written.
void BufferedSerializer::store(const ISerializable& data) {
    buffer_.push_back(codec_.encode(data));
    if (!persistTimer_.connected()) {
        persistTimer_ = every(timerInterval_, lifetime_, [this] { persistBuffer(); });
    }
}

void BufferedSerializer::flush() {
    persistBuffer();
}

void BufferedSerializer::persistBuffer() {
    if (buffer_.empty()) {
        persistTimer_.disconnect();
        return;
    }
    try {
        appendToFile(file_, joined(buffer_));
    } catch (const IOError& error) {
        warn("failed to persist buffer: " + error.toString());
        if (buffer_.size() > kMaxUnsavedRecords) {
            const std::size_t dropped = buffer_.size() - kMaxUnsavedRecords;
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(dropped));
            warn(QString("dropped the %1 oldest records that could not be persisted").arg(dropped));
        }
        return;
    }
    if (reading_) {
        // The read may or may not have seen the append, so the file is read again.
        stream_.abandon();
        stream_.openAsync(file_);
    } else if (!heldEntries_.empty()) {
        appendedEntries_.insert(appendedEntries_.end(), buffer_.begin(), buffer_.end());
    }
    buffer_.clear();
    persistTimer_.disconnect();
}

// The chain moves only on the events of `stream_`, so none of its steps can outlive this object.
async2::IPromise<> BufferedSerializer::deserialize() {
    if (deserializationNode_) {
        return deserializationNode_->deferred();
    }
    persistBuffer();
    // They are still in the file, and come back from it.
    deserializedObjects_.clear();
    heldEntries_.clear();
    appendedEntries_.clear();
    const auto last = async2::nodeOf([this] { return readFile(); })
                          .append([this] { deserializeBuffer(); })
                          .append([this] { return closeFile(); })
                          .append([this] { postProcess(); });
    last.deferred().fails([this] { postProcess(); });
    deserializationNode_ = last;
    last.head().execute();
    return last.deferred();
}

async2::IPromise<> BufferedSerializer::readFile() {
    reading_ = true;
    deferredReadStream_.emplace(stream_).resolveOn(&UpdateStream::complete).rejectOn(&UpdateStream::ioError);
    stream_.openAsync(file_);
    return deferredReadStream_->deferred();
}

void BufferedSerializer::deserializeBuffer() {
    reading_ = false;
    RecordCodec::Decoded decoded = codec_.decode(stream_.takeContent());
    deserializedObjects_ = std::move(decoded.records);
    heldEntries_.assign(decoded.entries.begin(), decoded.entries.end());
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
    reading_ = false;
}

// The file is rewritten whole, in one step, since a kill between cutting off the taken entries and writing
// back the rest would lose the rest.
RecordCodec::Records BufferedSerializer::takeDeserialized(std::size_t count) {
    count = std::min(count, deserializedObjects_.size());
    if (count == 0) {
        return {};
    }
    const auto firstKept = heldEntries_.cbegin() + static_cast<std::ptrdiff_t>(count);
    try {
        swapInFile(file_, joined(firstKept, heldEntries_.cend()) + joined(appendedEntries_));
    } catch (const IOError& error) {
        warn("failed to take records out of the file: " + error.toString());
        deserializedObjects_.clear();
        heldEntries_.clear();
        appendedEntries_.clear();
        return {};
    }
    heldEntries_.erase(heldEntries_.cbegin(), firstKept);
    if (heldEntries_.empty()) {
        appendedEntries_.clear();
    }
    const auto end = deserializedObjects_.begin() + static_cast<std::ptrdiff_t>(count);
    RecordCodec::Records taken(deserializedObjects_.begin(), end);
    deserializedObjects_.erase(deserializedObjects_.begin(), end);
    return taken;
}

void BufferedSerializer::dispose() {
    buffer_.clear();
    persistTimer_.disconnect();
    if (deserializationNode_) {
        deserializationNode_->dispose();
    }
    postProcess();
    deserializedObjects_.clear();
    heldEntries_.clear();
    appendedEntries_.clear();
    file_.clear();
}

}  // namespace oblanto
