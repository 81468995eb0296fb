/*
 * Stores records in a file through a buffering serializer and reads them back, under damage,
 * failing writes and restarts. A record goes from serialize() into a buffer, from there to the
 * file after a delay or a flush, and returns through deserialize(), which is asynchronous. Read
 * records stay in the file until takeDeserialized() removes them. Replacing the serializer stands
 * for a restart: the new one knows only what the file holds.
 */
#include "foundation/serialization/buffered_serializer.h"

#include <QDir>

#include "support/device_test.h"
#include "support/small_disk.h"

namespace oblanto {
namespace {

using async2::DeferredState;
using testing::IsEmpty;

struct Note : ISerializable {
    static constexpr const char* kStoredName = "test::Note";
    static void forEachField(auto& self, auto visit) { visit("text", self.text); }

    explicit Note(QString text = {}) : text(std::move(text)) {}
    QString text;
};

// Has a stored name of its own that the fixture does not register, so it can be written but not
// read back.
struct Stranger : Note {
    static constexpr const char* kStoredName = "test::Stranger";
};

QStringList textsOf(const RecordCodec::Records& records) {
    QStringList texts;
    for (const auto& record : records) {
        texts << dynamic_cast<const Note&>(*record).text;
    }
    return texts;
}

TEST(RecordCodec, DamageOrACutAnywhereCostsOnlyTheEntryThatItTouches) {
    RecordCodec codec;
    codec.registerClass<Note>();
    const QByteArray first = codec.encode(Note("first"));
    const QByteArray middle = codec.encode(Note("middle"));
    const QByteArray last = codec.encode(Note("två\nrader"));
    // Each position is tried twice: with one bit of the byte flipped, and with the entry cut off
    // there. The neighbours must survive both, even when the cut entry runs straight into the next
    // one.
    for (qsizetype at = 0; at < middle.size() - 1; ++at) {
        QByteArray damaged = middle;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        for (const QByteArray& entry : {damaged, middle.left(at)}) {
            EXPECT_EQ(textsOf(codec.decode(first + entry + last).records),
                      QStringList({"first", "två\nrader"}));
        }
    }
}

class BufferedSerializerTest : public DeviceTest {
protected:
    BufferedSerializerTest() { startSerializer(); }

    void startSerializer() {
        // emplace() destroys the previous serializer first, so two never work on the file at once.
        serializer_.emplace().setPath("kept/notes");
        serializer_->registerClasses<Note>();
    }

    QStringList readBack() {
        const auto promise = serializer_->deserialize();
        // A second request during a read-back joins it and gets the same promise.
        EXPECT_EQ(serializer_->deserialize(), promise);
        settle();
        EXPECT_EQ(promise.state(), DeferredState::resolved);
        return textsOf(serializer_->deserializedObjects());
    }

    const QString file_ = storageFile("kept/notes");
    std::optional<BufferedSerializer> serializer_;
};

TEST_F(BufferedSerializerTest, AppendsFiveSecondsAfterTheFirstUnsavedRecord) {
    // Later records do not restart the delay. The first write comes 5 s after a, although b
    // arrived at 4 s. c starts a new delay at 5 s, so d, added at 9.999 s, is written with it at
    // 10 s.
    serializer_->serialize(Note("a"));
    advance(4s);
    serializer_->serialize(Stranger());
    serializer_->serialize(Note("b"));
    advance(999ms);
    EXPECT_FALSE(QFile::exists(file_));
    advance(1ms);
    serializer_->serialize(Note("c"));
    advance(4999ms);
    serializer_->serialize(Note("d"));
    advance(1ms);

    startSerializer();
    EXPECT_EQ(readBack(), QStringList({"a", "b", "c", "d"}));
    // The unregistered record costs one logged error, and the records around it are still read.
    EXPECT_EQ(logText().count("there were errors during deserialization"), 1);
}

TEST_F(BufferedSerializerTest, ReadBackRecordsStayInTheFileUntilTheyAreTaken) {
    for (const char* text : {"a", "b", "c"}) {
        serializer_->serialize(Note(text));
    }
    // The records are unsaved when the read-back is requested, yet it includes them.
    EXPECT_EQ(readBack(), QStringList({"a", "b", "c"}));
    startSerializer();
    EXPECT_EQ(readBack(), QStringList({"a", "b", "c"}));

    EXPECT_EQ(textsOf(serializer_->takeDeserialized(1)), QStringList{"a"});
    serializer_->serialize(Note("d"));
    advance(5s);
    // Appending d does not disturb the records already read: b is taken next and c remains. d
    // joins them only with the next read-back.
    EXPECT_EQ(textsOf(serializer_->takeDeserialized(1)), QStringList{"b"});
    EXPECT_EQ(textsOf(serializer_->deserializedObjects()), QStringList{"c"});

    std::ignore = serializer_->deserialize();
    // Written while a read-back is running, this record must neither appear in its result nor be
    // lost when c and d are taken out of the file.
    serializer_->serialize(Note("during the read-back"));
    serializer_->flush();
    settle();
    EXPECT_EQ(textsOf(serializer_->takeDeserialized(2)), QStringList({"c", "d"}));
    startSerializer();
    EXPECT_EQ(readBack(), QStringList{"during the read-back"});
}

TEST_F(BufferedSerializerTest, FailedAppendsAndAFailedReadKeepTheNewestRecords) {
    // A directory at the file's path makes both appending and reading fail until it is removed.
    QDir().mkpath(file_);
    QStringList stored;
    // The loop runs once more than the buffer can hold, so the oldest record, 0, is dropped.
    // removeFirst() below mirrors that.
    for (std::size_t count = 0; count <= BufferedSerializer::kMaxUnsavedRecords; ++count) {
        stored << QString::number(count);
        serializer_->serialize(Note(stored.back()));
    }
    advance(5s);
    EXPECT_TRUE(logText().contains("failed to persist buffer: "));
    EXPECT_TRUE(logText().contains("dropped the 1 oldest records"));

    const auto promise = serializer_->deserialize();
    settle();
    ASSERT_EQ(promise.state(), DeferredState::rejected);
    EXPECT_NE(promise.fault()->reason(), "");

    QDir().rmdir(file_);
    stored.removeFirst();
    EXPECT_EQ(readBack(), stored);
}

TEST_F(BufferedSerializerTest, AnAbandonedReadBackLeavesTheFileAsItWas) {
    serializer_->serialize(Note("a"));
    advance(5s);
    const auto promise = serializer_->deserialize();
    serializer_->dispose();
    settle();
    EXPECT_EQ(promise.state(), DeferredState::disposed);

    startSerializer();
    // The serializer is replaced during the read-back, and its callbacks must then stay silent,
    // even a finally.
    serializer_->deserialize().thenFinally([] { ADD_FAILURE(); });
    startSerializer();
    EXPECT_EQ(readBack(), QStringList{"a"});
}

class SerializerOnAFullDisk : public BufferedSerializerTest {
protected:
    SerializerOnAFullDisk() {
        environment().storageDirectory = disk_.path() + "/storage";
        // The storage directory has changed, so the application is restarted and the serializer
        // made by the base constructor is replaced by one on the small disk.
        restart();
        startSerializer();
    }

    SmallDisk disk_;
};

TEST_F(SerializerOnAFullDisk, RecordsWhoseAppendFailedArriveOnceWhenThereIsRoomAgain) {
    serializer_->serialize(Note("before"));
    advance(5s);
    disk_.fillLeaving(0);
    QStringList stored{"before"};
    // More than a page of the file system, so that the append breaks off in the middle.
    for (int count = 0; count < 100; ++count) {
        stored << QString("record %1").arg(count);
        serializer_->serialize(Note(stored.back()));
    }
    advance(5s);

    disk_.clear();
    // The retry must not leave the broken-off piece or write twice the records that had got
    // through, so the result equals the list exactly.
    advance(5s);
    EXPECT_EQ(readBack(), stored);
}

TEST_F(SerializerOnAFullDisk, RecordsThatCannotBeTakenOutOfTheFileStayInIt) {
    serializer_->serialize(Note("a"));
    serializer_->serialize(Note("b"));
    EXPECT_EQ(readBack(), QStringList({"a", "b"}));

    disk_.fillLeaving(0);
    // Taking records means changing the file, which fails on a full disk. Handing them out anyway
    // would deliver them again after the next read-back, so the call returns none and they wait in
    // the file.
    EXPECT_THAT(serializer_->takeDeserialized(1), IsEmpty());
    EXPECT_THAT(serializer_->deserializedObjects(), IsEmpty());

    disk_.clear();
    EXPECT_EQ(readBack(), QStringList({"a", "b"}));
}

}  // namespace
}  // namespace oblanto
