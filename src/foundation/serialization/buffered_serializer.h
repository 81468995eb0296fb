#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <concepts>
#include <deque>
#include <optional>

#include "foundation/async2/deferred_dispatcher.h"
#include "foundation/async2/deferred_node.h"
#include "foundation/interfaces/i_disposable.h"
#include "foundation/serialization/record_codec.h"
#include "foundation/serialization/update_stream.h"

namespace oblanto {

/// Keeps records that cannot be dealt with yet in a file, so that they survive a restart.
///
/// Records collect in memory, and are appended together `flushInterval` after the first of them. An append
/// that fails leaves the file as it was and is tried again at the next tick; while appends fail, only the
/// newest `kMaxUnsavedRecords` are kept. What is still in memory when the run ends is lost.
///
/// A read-back leaves the records in the file, and the owner takes them out as it deals with them: it sends
/// one only once it has been taken, so that a kill may lose it but never lets it be sent twice.
class BufferedSerializer : public IDisposable {
public:
    static constexpr std::chrono::milliseconds DEFAULT_FLUSH_INTERVAL{5000};
    /// About a day of reading offline, in analytics hits, and well under a megabyte.
    static constexpr std::size_t kMaxUnsavedRecords = 2000;

    explicit BufferedSerializer(std::chrono::milliseconds flushInterval = DEFAULT_FLUSH_INTERVAL)
        : flushInterval_(flushInterval), timerInterval_(flushInterval) {}

    /// Relative to the application storage directory.
    void setPath(const QString& path);

    /// The timer keeps the interval that it was constructed with.
    [[nodiscard]] std::chrono::milliseconds flushInterval() const { return flushInterval_; }
    void setFlushInterval(std::chrono::milliseconds interval) { flushInterval_ = interval; }

    /// The owner names its classes before the first read-back: those of an earlier run come back only if
    /// known.
    template <StorableRecord... Records>
    void registerClasses() {
        (codec_.registerClass<Records>(), ...);
    }

    /// A record that is passed as one of its interfaces must be of a registered class.
    template <std::derived_from<ISerializable> Record>
    void serialize(const Record& data) {
        if constexpr (StorableRecord<Record>) {
            registerClasses<Record>();
        }
        store(data);
    }

    /// Appends the records in memory now. It may come during a read-back, which then holds them as well.
    void flush();

    /// Appends the records in memory and reads the whole file back into `deserializedObjects`, which is empty
    /// until then; entries that cannot be decoded are dropped. If the file cannot be read it rejects, and
    /// nothing is lost. Callers during a read-back share its promise.
    async2::IPromise<> deserialize();

    /// The records of the last read-back that have not been taken, oldest first.
    [[nodiscard]] const RecordCodec::Records& deserializedObjects() const { return deserializedObjects_; }

    /// Takes the first `count` of `deserializedObjects`, or all if there are fewer, out of the file before it
    /// returns them. If the file cannot be rewritten it returns none, and forgets them: they stay in the file
    /// for the next read-back.
    [[nodiscard]] RecordCodec::Records takeDeserialized(std::size_t count);

    /// Drops the records in memory. A running read-back never settles.
    void dispose() override;

private:
    void store(const ISerializable& data);
    void persistBuffer();

    [[nodiscard]] async2::IPromise<> readFile();
    void deserializeBuffer();
    [[nodiscard]] async2::IPromise<> closeFile();
    void postProcess();

    RecordCodec codec_;
    /// One entry per record not yet appended.
    std::deque<QByteArray> buffer_;
    QString file_;
    UpdateStream stream_;
    std::optional<async2::IDeferredDispatcher<UpdateStream>> deferredReadStream_;
    std::optional<async2::IDeferredDispatcher<UpdateStream>> deferredCloseStream_;
    /// The last node of the running read-back.
    std::optional<async2::IDeferredNode<>> deserializationNode_;
    RecordCodec::Records deserializedObjects_;
    /// What the file holds while some of it has not been taken: the entries of `deserializedObjects`, and
    /// behind them those appended since.
    std::deque<QByteArray> heldEntries_;
    std::deque<QByteArray> appendedEntries_;
    /// The file is being read, and an append would have to be read as well.
    bool reading_ = false;
    std::chrono::milliseconds flushInterval_;
    const std::chrono::milliseconds timerInterval_;
    ScopedConnection persistTimer_;
    Lifetime lifetime_;
};

}  // namespace oblanto
