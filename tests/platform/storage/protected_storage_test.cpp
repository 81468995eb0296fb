/*
 * Checks what protected storage keeps across restarts, with a simulated keyring and with a real
 * one on a bus of its own. Writes answer through callbacks, which the fixture waits for and turns
 * into plain results. Restarting stands for a new run of the program, so a value read after it
 * must have come from the keyring and not from memory.
 */
#include "platform/storage/protected_storage.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/runtime/activity.h"
#include "support/device_test.h"
#include "support/own_keyring.h"

namespace oblanto {
namespace {

class ProtectedStorageTest : public DeviceTest {
protected:
    /// Whether the keyring took it.
    bool write(const QByteArray& secret) {
        // Empty until one of the two callbacks has answered, so waiting for a value covers both
        // success and failure.
        std::optional<bool> stored;
        ProtectedStorage::current().write(
            "device", secret, lifetime_, [&] { stored = true; }, [&](const ErrorEvent&) { stored = false; });
        await([&] { return stored.has_value(); });
        return stored == true;
    }

    static std::optional<QByteArray> read() { return ProtectedStorage::current().read("device"); }

    /// The keyring as a program that was given this storage directory has it.
    void restartOnSystemKeyring(const QString& storageDirectory) {
        useSystemStorage(*this, directories_.filePath(storageDirectory));
        restart();
    }

    /// As the program runs, with its entry named after it; or as earlier versions ran, with the entry named
    /// after the path of the program's files.
    void restartAsProgram(bool earlierVersion = false) {
        const QString files = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        useSystemStorage(*this, earlierVersion ? std::optional(files) : std::nullopt);
        restart();
    }

    // Asks for the keyring to be read once more within the same run, and returns when that is
    // done.
    void readAgain() {
        bool done = false;
        ProtectedStorage::current().readAgain(lifetime_, [&] { done = true; });
        await([&] { return done; });
    }

    void await(const std::function<bool()>& condition) {
        const Activity outside(Activity::Kind::Request);
        ASSERT_TRUE(waitUntil(condition));
    }

    // Keeps the named storage directories for the whole test, so "one" is the same place after a
    // restart.
    QTemporaryDir directories_;
};

TEST_F(ProtectedStorageTest, ARefusedWriteHoldsOnlyForTheRun) {
    EXPECT_TRUE(write("old"));
    keyring().setRefusesWrites(true);
    EXPECT_FALSE(write("new"));
    // The refused value is used for the rest of the run although isStored says it is not in the
    // keyring. After the restart the old one is back.
    EXPECT_EQ(read(), "new");
    EXPECT_FALSE(ProtectedStorage::current().isStored("device"));
    restart();
    EXPECT_EQ(read(), "old");
}

TEST_F(ProtectedStorageTest, WithoutASystemKeyringAWriteIsRefused) {
    // The steps below need a particular keyring setup. A true result ends the test here, before
    // any of them.
    if (rerunOnOwnBus(environment().storageDirectory, withoutKeyring())) {
        return;
    }
    restartOnSystemKeyring("one");
    // With no keyring there is nothing left to read, so this counts as read, unlike a locked
    // keyring.
    EXPECT_TRUE(ProtectedStorage::current().isRead());
    EXPECT_FALSE(write("key"));
    restartOnSystemKeyring("one");
    EXPECT_FALSE(read());
}

TEST_F(ProtectedStorageTest, AKeyringLockedAtTheStartIsNeitherWrittenOverNorEmptiedBeforeItIsRead) {
    if (rerunOnOwnBus(environment().storageDirectory, withOwnKeyring())) {
        return;
    }
    restartAsProgram(/*earlierVersion=*/true);
    ASSERT_TRUE(write("key"));

    // The order matters: the program must start while the keyring is locked and find it unlocked
    // later.
    lockOwnKeyring();
    restartAsProgram();
    unlockOwnKeyring();
    EXPECT_FALSE(read());
    EXPECT_FALSE(ProtectedStorage::current().isRead());
    // What the keyring holds is still unknown to this run, so a write could replace a key that
    // nobody has seen. Writing and removing are refused until it has been read.
    EXPECT_FALSE(write("new"));
    bool removalRefused = false;
    ProtectedStorage::current().remove("device", lifetime_,
                                       [&](const ErrorEvent&) { removalRefused = true; });
    // Checked without waiting, so the refusal must come before remove returns.
    EXPECT_TRUE(removalRefused);

    lockOwnKeyring();
    restartAsProgram();
    unlockOwnKeyring();
    readAgain();
    EXPECT_EQ(read(), "key");
    EXPECT_TRUE(ProtectedStorage::current().isRead());

    // Read again, the earlier version's entry has moved to the program's own.
    restartAsProgram();
    EXPECT_EQ(read(), "key");
    // The entry was moved and not copied, so the earlier version no longer finds it.
    restartAsProgram(/*earlierVersion=*/true);
    EXPECT_FALSE(read());
}

TEST_F(ProtectedStorageTest, TheSystemKeyringKeepsEachGivenStorageDirectoryApart) {
    if (rerunOnOwnBus(environment().storageDirectory, withOwnKeyring())) {
        return;
    }
    restartOnSystemKeyring("one");
    // The line break shows that a secret comes back whole and is not cut at the end of a line.
    EXPECT_TRUE(write("key\nuuid"));
    restartOnSystemKeyring("other");
    EXPECT_FALSE(read());
    restartOnSystemKeyring("one");
    EXPECT_EQ(read(), "key\nuuid");
    // The callback is called on failure, so reaching it fails the test. The restart then shows
    // that the removal lasted.
    ProtectedStorage::current().remove("device", lifetime_, [](const ErrorEvent&) { ADD_FAILURE(); });
    restartOnSystemKeyring("one");
    EXPECT_FALSE(read());
}

}  // namespace
}  // namespace oblanto
