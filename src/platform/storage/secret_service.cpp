/*
 * Works out what a failed QtKeychain read means: no such entry, no keyring, or a keyring whose
 * content is unknown. Two error codes settle it at once. On desktop Linux the others lead to a
 * search for the entry over D-Bus, and the reply is weighed together with the original error;
 * elsewhere that error alone decides.
 */
#include "platform/storage/secret_service.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/runtime/activity.h"

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#define OBLANTO_SECRET_SERVICE
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#endif

namespace oblanto {
namespace {

#ifdef OBLANTO_SECRET_SERVICE

constexpr auto kServiceName = "org.freedesktop.secrets";
constexpr auto kServicePath = "/org/freedesktop/secrets";
constexpr auto kServiceInterface = "org.freedesktop.Secret.Service";
/// Neither running nor startable on this bus.
constexpr auto kNoSuchService = "org.freedesktop.DBus.Error.ServiceUnknown";

/// The attributes under which QtKeychain files an entry, of which a search needs only these two.
QDBusArgument attributesOf(const QString& service, const QString& entry) {
    QDBusArgument attributes;
    // The map is opened with its key and value types because SearchItems expects a dictionary of
    // strings to strings, and D-Bus matches arguments by signature.
    attributes.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    for (const auto& [name, value] :
         {std::pair{QString("server"), service}, std::pair{QString("user"), entry}}) {
        attributes.beginMapEntry();
        attributes << name << value;
        attributes.endMapEntry();
    }
    attributes.endMap();
    return attributes;
}

/// A reply to SearchItems: the paths of the unlocked entries, then those of the locked ones.
bool holdsAny(const QDBusMessage& reply) {
    // Both lists count alike: a reply with no unlocked path and one locked path gives true.
    const QVariantList lists = reply.arguments();
    return std::ranges::any_of(
        lists, [](const QVariant& list) { return !qdbus_cast<QList<QDBusObjectPath>>(list).isEmpty(); });
}

void askSecretService(QKeychain::Error error, const QString& service, const QString& entry, QObject& context,
                      std::function<void(EntryRead)> judged) {
    // Without a service to ask, QtKeychain's "not found" came from a keyring of another kind.
    const EntryRead withoutService =
        error == QKeychain::EntryNotFound ? EntryRead::Missing : EntryRead::NoKeyring;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the Secret Service cannot be reached, so the original error decides at
    // once.
    if (!bus.isConnected()) {
        judged(withoutService);
        return;
    }
    QDBusMessage search =
        QDBusMessage::createMethodCall(kServiceName, kServicePath, kServiceInterface, "SearchItems");
    search << QVariant::fromValue(attributesOf(service, entry));
    // `context` owns the watcher and is also the receiver of its signal, so once it is destroyed a
    // late reply calls nothing.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(search), &context);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, &context,
        [watcher, error, withoutService, judged = std::move(judged),
         waiting = std::make_shared<Activity>(Activity::Kind::Request)] {
            // Deferred, since the watcher is still emitting the signal that runs this lambda.
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (reply.type() == QDBusMessage::ErrorMessage) {
                // Only the bus's statement that the service doesn't exist counts as having none.
                // Any other error, such as a timeout, leaves open what the keyring holds.
                judged(reply.errorName() == kNoSuchService ? withoutService : EntryRead::Unreadable);
            } else if (error == QKeychain::EntryNotFound && !holdsAny(reply)) {
                // Missing needs both answers to agree. If QtKeychain found nothing but the search
                // lists a locked entry, the result is Unreadable, as it is for any other original
                // error that the service replies to.
                judged(EntryRead::Missing);
            } else {
                judged(EntryRead::Unreadable);
            }
        });
}

#endif

}  // namespace

void judgeFailedRead(QKeychain::Error error, const QString& service, const QString& entry, QObject& context,
                     std::function<void(EntryRead)> judged) {
    // These codes already say that QtKeychain has no keyring to use, so there is nothing to
    // search.
    if (error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented) {
        judged(EntryRead::NoKeyring);
        return;
    }
#ifdef OBLANTO_SECRET_SERVICE
    askSecretService(error, service, entry, context, std::move(judged));
#else
    std::ignore = service;
    std::ignore = entry;
    std::ignore = context;
    judged(error == QKeychain::EntryNotFound ? EntryRead::Missing : EntryRead::Unreadable);
#endif
}

}  // namespace oblanto
