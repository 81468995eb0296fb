#include "platform/storage/protected_storage.h"

#include <QCoreApplication>
#include <QProcess>

#include "platform/runtime/activity.h"
#include "platform/storage/system_keyring.h"
#include "support/device_test.h"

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

    void restartOnSystemKeyring(const QString& storageDirectory) {
        const auto system = std::make_shared<SystemKeyring>(storageDirectory);
        bool loaded = false;
        system->load([&] { loaded = true; });
        await([&] { return loaded; });
        environment().keyring = system;
        restart();
    }

    /// A process joins one session bus for good, so a test of the system's keyring runs itself again under
    /// `launcher`, away from the user's own. False in that second run.
    bool rerunOnOwnBus(const QStringList& launcher) {
        if (qEnvironmentVariableIsSet("OBLANTO_OWN_BUS")) {
            return false;
        }
        const QString home = environment().storageDirectory;
        const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
        QStringList command{"HOME=" + home,           "XDG_DATA_HOME=" + home,     "XDG_RUNTIME_DIR=" + home,
                            "GNOME_KEYRING_CONTROL=", "XDG_CURRENT_DESKTOP=GNOME", "OBLANTO_OWN_BUS=1"};
        command << launcher << QCoreApplication::applicationFilePath() << "--gtest_filter=*." + test;
        EXPECT_EQ(QProcess::execute("env", command), 0);
        return true;
    }

    void await(const std::function<bool()>& condition) {
        const Activity outside(Activity::Kind::Request);
        ASSERT_TRUE(waitUntil(condition));
    }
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
    if (rerunOnOwnBus({"env", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"})) {
        return;
    }
    restartOnSystemKeyring("/one");
    EXPECT_FALSE(write("key"));
    restartOnSystemKeyring("/one");
    EXPECT_FALSE(read());
}

TEST_F(ProtectedStorageTest, TheSystemKeyringKeepsEachStorageDirectoryApart) {
    const QString script = R"(printf test | gnome-keyring-daemon --unlock --components=secrets && "$@")";
    if (rerunOnOwnBus({"dbus-run-session", "--", "sh", "-c", script, "sh"})) {
        return;
    }
    restartOnSystemKeyring("/one");
    EXPECT_TRUE(write("key\nuuid"));
    restartOnSystemKeyring("/other");
    EXPECT_FALSE(read());
    restartOnSystemKeyring("/one");
    EXPECT_EQ(read(), "key\nuuid");
    ProtectedStorage::current().remove("device", lifetime_, [](const ErrorEvent&) { ADD_FAILURE(); });
    restartOnSystemKeyring("/one");
    EXPECT_FALSE(read());
}

}  // namespace
}  // namespace oblanto
