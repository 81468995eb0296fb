#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

#include "platform/runtime/error.h"

namespace oblanto {

/// Where the device keeps the app's secrets between runs. The app uses it through `ProtectedStorage`.
class Keyring {
public:
    using Items = QMap<QString, QByteArray>;
    /// Told why the keyring refused, if it did.
    using Done = std::function<void(const std::optional<ErrorEvent>& refusal)>;

    virtual ~Keyring() = default;

    /// What the keyring holds; none while it could not be read, as one that is locked or does not answer. A
    /// device without a keyring holds no items.
    [[nodiscard]] virtual std::optional<Items> items() const = 0;

    /// Reads the items again if they could not be read, and then calls `loaded`, which may be before this
    /// returns.
    virtual void reload(std::function<void()> loaded) = 0;

    /// Replaces all items. Calls take effect in order; `done` may be called before this returns.
    virtual void store(const Items& items, Done done) = 0;
};

}  // namespace oblanto
