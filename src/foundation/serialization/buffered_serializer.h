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
/// Records collect in memory, and a burst of them costs one append, `flushInterval` after the last. An append
/// that fails leaves the file as it was and is tried again at the next tick; while appends fail, only the
/// newest `kMaxUnsavedRecords` are kept. What is still in memory when the run ends is lost.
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

    /// Moves everything stored, in the file and in memory, to `deserializedObjects`; entries that cannot be
    /// decoded are dropped. If the file cannot be read it rejects, and nothing is lost. Callers during a
    /// read-back share its promise.
    async2::IPromise<> deserialize();

    /// The records of the last read-back, oldest first.
    [[nodiscard]] const RecordCodec::Records& deserializedObjects() const { return deserializedObjects_; }

    /// Drops the records in memory. A running read-back never settles.
    void dispose() override;

private:
    void store(const ISerializable& data);
    void persistBuffer();

    [[nodiscard]] async2::IPromise<> readFile();
    void bufferAvailableData();
    void deserializeBuffer();
    [[nodiscard]] async2::IPromise<> closeFile();
    void postProcess();

    RecordCodec codec_;
    /// One entry per record not yet appended; during a read-back, the file's bytes come first.
    std::deque<QByteArray> buffer_;
    QString file_;
    UpdateStream stream_;
    std::optional<async2::IDeferredDispatcher<UpdateStream>> deferredReadStream_;
    std::optional<async2::IDeferredDispatcher<UpdateStream>> deferredCloseStream_;
    /// The last node of the running read-back.
    std::optional<async2::IDeferredNode<>> deserializationNode_;
    RecordCodec::Records deserializedObjects_;
    std::chrono::milliseconds flushInterval_;
    const std::chrono::milliseconds timerInterval_;
    ScopedConnection persistTimer_;
    Lifetime lifetime_;
};

}  // namespace oblanto
