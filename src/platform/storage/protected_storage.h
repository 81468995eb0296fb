#pragma once

#include <QByteArray>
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
class ProtectedStorage {
public:
    using Refused = std::function<void(const ErrorEvent&)>;

    ProtectedStorage();

    [[nodiscard]] static ProtectedStorage& current();

    [[nodiscard]] std::optional<QByteArray> read(const QString& name) const;

    /// Whether the next run will find the item as `read` gives it now.
    [[nodiscard]] bool isStored(const QString& name) const;

    void write(const QString& name, const QByteArray& value, Lifetime& lifetime, std::function<void()> stored,
               Refused refused);

    /// Does nothing if there is no such item.
    void remove(const QString& name, Lifetime& lifetime, Refused refused);

private:
    Keyring::Items items_;
};

}  // namespace oblanto
