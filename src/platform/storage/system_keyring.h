#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/storage/keyring.h"
#include "platform/storage/secret_service.h"

namespace oblanto {

/// The operating system's keyring, with all the app's secrets in one entry. Where there is no keyring it is
/// empty and refuses every write: a secret never goes to a plain file. Where it cannot be read, as while it
/// is locked, it has no items until a reload reads them.
class SystemKeyring final : public Keyring {
public:
    /// Whose the entry is.
    enum class Entry {
        /// The program's own, named after it. The system keeps it for the app, so it is found again
        /// wherever the app's files move: a reinstall, a restore onto another device or an update may give
        /// them another path. It takes over the entry that earlier versions named after the storage
        /// directory.
        Program,
        /// The storage directory's alone, so that runs on directories side by side keep their secrets apart.
        StorageDirectory,
    };

    SystemKeyring(Entry entry, const QString& storageDirectory);

    /// Fetches the items and then calls `loaded`, from the event loop, also when there is no keyring or it
    /// cannot be read. The app reads its secrets synchronously, so start it from there. Needs no Runtime.
    void load(std::function<void()> loaded);

    [[nodiscard]] std::optional<Items> items() const override { return items_; }
    void reload(std::function<void()> loaded) override;
    void store(const Items& items, Done done) override;

private:
    using Reading = std::function<void(EntryRead, const Items&)>;

    void read(const QString& entry, Reading done);
    void loadFormerEntry(const std::function<void()>& loaded);
    /// Once the entry holds what the app has, a former entry can only hold what is out of date: a move that
    /// was cut short before the former entry went, and that a removal must not bring back at the next start.
    void forgetFormerEntry();

    QString entry_;
    /// Where earlier versions kept the program's secrets; empty if there is nothing to take over.
    QString formerEntry_;
    std::optional<Items> items_;
    QObject receiver_;
};

}  // namespace oblanto
