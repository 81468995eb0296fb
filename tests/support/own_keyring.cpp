#include "support/own_keyring.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include "platform/runtime/activity.h"
#include "platform/storage/system_keyring.h"
#include "platform/window/system_environment.h"

namespace oblanto {
namespace {

constexpr auto kMarker = "OBLANTO_OWN_BUS";

}  // namespace

bool rerunOnOwnBus(const QString& home, const QStringList& launcher) {
    if (qEnvironmentVariableIsSet(kMarker)) {
        return false;
    }
    const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
    QStringList command{"HOME=" + home,           "XDG_DATA_HOME=" + home,     "XDG_RUNTIME_DIR=" + home,
                        "GNOME_KEYRING_CONTROL=", "XDG_CURRENT_DESKTOP=GNOME", QString(kMarker) + "=1"};
    command << launcher << QCoreApplication::applicationFilePath() << "--gtest_filter=*." + test;
    EXPECT_EQ(QProcess::execute("env", command), 0);
    return true;
}

QStringList withOwnKeyring() {
    const QString script = R"(printf test | gnome-keyring-daemon --unlock --components=secrets && "$@")";
    return {"dbus-run-session", "--", "sh", "-c", script, "sh"};
}

QStringList withoutKeyring() {
    return {"env", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"};
}

void useSystemStorage(sim::SimulatedDevice& device, const std::optional<QString>& storageDirectory) {
    const Environment system = systemEnvironment(storageDirectory);
    bool loaded = false;
    std::dynamic_pointer_cast<SystemKeyring>(system.keyring)->load([&] { loaded = true; });
    const Activity outside(Activity::Kind::Request);
    ASSERT_TRUE(device.waitUntil([&] { return loaded; }));
    device.environment().storageDirectory = system.storageDirectory;
    device.environment().keyring = system.keyring;
}

}  // namespace oblanto
