#include "platform/storage/protected_storage.h"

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

    void await(const std::function<bool()>& condition) {
        const Activity outside(Activity::Kind::Request);
        ASSERT_TRUE(waitUntil(condition));
    }

    QTemporaryDir directories_;
};

TEST_F(ProtectedStorageTest, ARefusedWriteHoldsOnlyForTheRun) {
    EXPECT_TRUE(write("old"));
    keyring().setRefusesWrites(true);
    EXPECT_FALSE(write("new"));
    EXPECT_EQ(read(), "new");
    EXPECT_FALSE(ProtectedStorage::current().isStored("device"));
    restart();
    EXPECT_EQ(read(), "old");
}

TEST_F(ProtectedStorageTest, WithoutASystemKeyringAWriteIsRefused) {
    if (rerunOnOwnBus(environment().storageDirectory, withoutKeyring())) {
        return;
    }
    restartOnSystemKeyring("one");
    EXPECT_FALSE(write("key"));
    restartOnSystemKeyring("one");
    EXPECT_FALSE(read());
}

TEST_F(ProtectedStorageTest, TheSystemKeyringKeepsEachGivenStorageDirectoryApart) {
    if (rerunOnOwnBus(environment().storageDirectory, withOwnKeyring())) {
        return;
    }
    restartOnSystemKeyring("one");
    EXPECT_TRUE(write("key\nuuid"));
    restartOnSystemKeyring("other");
    EXPECT_FALSE(read());
    restartOnSystemKeyring("one");
    EXPECT_EQ(read(), "key\nuuid");
    ProtectedStorage::current().remove("device", lifetime_, [](const ErrorEvent&) { ADD_FAILURE(); });
    restartOnSystemKeyring("one");
    EXPECT_FALSE(read());
}

}  // namespace
}  // namespace oblanto
