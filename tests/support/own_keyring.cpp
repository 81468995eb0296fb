/*
 * Gives a keyring test a session bus of its own by starting the test program again under a
 * launcher. The first process sets a marker variable, waits for the second and judges it by its
 * exit code; the second finds the marker and goes on with the test. Locking and unlocking go to
 * the session bus of the calling process, so they belong in that second run.
 */
#include "support/own_keyring.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>

#include <gtest/gtest.h>

#include "platform/runtime/activity.h"
#include "platform/storage/system_keyring.h"
#include "platform/window/system_environment.h"

namespace oblanto {
namespace {

constexpr auto kMarker = "OBLANTO_OWN_BUS";
constexpr auto kPassword = "test";

constexpr auto kService = "org.freedesktop.secrets";
constexpr auto kServicePath = "/org/freedesktop/secrets";
/// The collection that `gnome-keyring-daemon --unlock` opens or creates.
constexpr auto kCollection = "/org/freedesktop/secrets/collection/login";

/// The reply's arguments; fails the test on an error.
QVariantList call(const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kServicePath, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message);
    EXPECT_NE(reply.type(), QDBusMessage::ErrorMessage)
        << method.toStdString() << ": " << reply.errorMessage().toStdString();
    return reply.arguments();
}

}  // namespace

bool rerunOnOwnBus(const QString& home, const QStringList& launcher) {
    if (qEnvironmentVariableIsSet(kMarker)) {
        return false;
    }
    const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Without a display, the keyring asks for no password in a window that would wait for someone to answer.
    QStringList command{"HOME=" + home,           "XDG_DATA_HOME=" + home,     "XDG_RUNTIME_DIR=" + home,
                        "GNOME_KEYRING_CONTROL=", "XDG_CURRENT_DESKTOP=GNOME", "DISPLAY=",
                        "WAYLAND_DISPLAY=",       QString(kMarker) + "=1"};
    // For a test named Locks the filter is *.Locks, which matches that name in any suite, so the
    // name should be unique in the program.
    command << launcher << QCoreApplication::applicationFilePath() << "--gtest_filter=*." + test;
    // Blocks until the second run ends. A launcher that can't be started or crashes gives a
    // negative result, which fails the test too.
    EXPECT_EQ(QProcess::execute("env", command), 0);
    return true;
}

QStringList withOwnKeyring() {
    const QString script =
        QString(R"(printf %1 | gnome-keyring-daemon --unlock --components=secrets && "$@")").arg(kPassword);
    // The last word becomes the script's $0, so that "$@" is exactly what rerunOnOwnBus appends:
    // the program and its filter. Without it, the program's path would be lost as $0 and the
    // filter run as a command.
    return {"dbus-run-session", "--", "sh", "-c", script, "sh"};
}

void lockOwnKeyring() {
    call("org.freedesktop.Secret.Service", "Lock",
         {QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(kCollection)})});
}

void unlockOwnKeyring() {
    // The service's own Unlock asks for the password in a window; this daemon takes it from its caller.
    const QVariantList session = call("org.freedesktop.Secret.Service", "OpenSession",
                                      {"plain", QVariant::fromValue(QDBusVariant(QString()))});
    // The call yields an output value and the session's path; an error yields no such pair, and
    // this stops before session[1] is read.
    ASSERT_EQ(session.size(), 2);
    // The fields must come in the order that the Secret Service lays down: session, parameters,
    // value, content type. A plain session has no parameters.
    QDBusArgument secret;
    secret.beginStructure();
    secret << session[1].value<QDBusObjectPath>() << QByteArray() << QByteArray(kPassword)
           << QString("text/plain");
    secret.endStructure();
    call("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
         {QVariant::fromValue(QDBusObjectPath(kCollection)), QVariant::fromValue(secret)});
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
    // Changed only after the keyring has loaded, so a failed load leaves the device as it was.
    device.environment().storageDirectory = system.storageDirectory;
    device.environment().keyring = system.keyring;
}

}  // namespace oblanto
