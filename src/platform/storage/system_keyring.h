#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/storage/keyring.h"

namespace oblanto {

/// The operating system's keyring, with one entry for each storage directory. Where there is no keyring it is
/// empty and refuses every write: a secret never goes to a plain file.
class SystemKeyring final : public Keyring {
public:
    explicit SystemKeyring(const QString& storageDirectory);

    /// Fetches the items and then calls `loaded`, from the event loop, also when there is no keyring. The app
    /// reads its secrets synchronously, so start it from there. Needs no Runtime.
    void load(std::function<void()> loaded);

    [[nodiscard]] Items items() const override { return items_; }
    void store(const Items& items, Done done) override;

private:
    QString entry_;
    Items items_;
    QObject receiver_;
};

}  // namespace oblanto
