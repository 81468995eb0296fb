#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "platform/runtime/error.h"
#include "platform/signals/lifetime.h"
#include "platform/storage/keyring.h"

namespace oblanto {

/// The app's secrets: named items that the device's keyring encrypts.
///
/// A change shows in `read` at once and holds for the rest of the run, whether or not the keyring takes it.
/// The keyring is written behind, and its answer may come before the call returns or later.
///
/// A keyring that could not be read, as one that was locked at the start, is not taken for an empty one:
/// until it has been read, `read` finds nothing and every write and removal is refused, since the keyring's
/// entry would otherwise replace items that nobody has seen.
class ProtectedStorage {
public:
    using Refused = std::function<void(const ErrorEvent&)>;

    ProtectedStorage();

    [[nodiscard]] static ProtectedStorage& current();

    [[nodiscard]] std::optional<QByteArray> read(const QString& name) const;

    /// Whether the keyring's items have been read. A device without a keyring has been read.
    [[nodiscard]] bool isRead() const { return read_; }

    /// If the keyring's items have not been read, asks the keyring again. Then calls `done`, which may be
    /// before this returns. An item that the run has written or removed keeps the value that it has now.
    void readAgain(Lifetime& lifetime, std::function<void()> done);

    /// Whether the next run will find the item as `read` gives it now.
    [[nodiscard]] bool isStored(const QString& name) const;

    void write(const QString& name, const QByteArray& value, Lifetime& lifetime, std::function<void()> stored,
               Refused refused);

    /// Does nothing if there is no such item.
    void remove(const QString& name, Lifetime& lifetime, Refused refused);

private:
    void store(Lifetime& lifetime, std::function<void()> stored, Refused refused);
    void take(const Keyring::Items& stored);

    Keyring::Items items_;
    /// What the run has written or removed.
    QSet<QString> changed_;
    bool read_ = false;
    Lifetime lifetime_;
};

}  // namespace oblanto
