#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include <qt6keychain/keychain.h>

namespace oblanto {

/// How reading one entry of the system's keyring ended.
enum class EntryRead {
    Found,
    /// The keyring holds no such entry.
    Missing,
    /// The device has no keyring at all, so it holds nothing.
    NoKeyring,
    /// The keyring was locked, refused, or did not answer: what it holds is unknown.
    Unreadable,
};

/// Tells how a read that QtKeychain did not complete has ended, and calls `judged` from the event loop or
/// before this returns. Only while `context` exists.
///
/// Where QtKeychain goes through the desktop's Secret Service, an entry in a locked collection reads as
/// missing, and a missing keyring as any other failure. There the service is asked itself: whether it is
/// there at all, and whether it holds an entry of this name, locked or not.
void judgeFailedRead(QKeychain::Error error, const QString& service, const QString& entry, QObject& context,
                     std::function<void(EntryRead)> judged);

}  // namespace oblanto
