/*
 * Carries the device key and the anonymous identifier between the shared token and a two-line
 * record in the protected storage. `read` prefers the protected entry and falls back to the plain
 * file, whose record `store` then moves over. The plain file outlives a move until the storage
 * reports success.
 */
#include "core/repository/device/device_repository.h"

#include <QFile>

#include "foundation/filesystem/file_utils.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"
#include "platform/storage/file_system.h"
#include "platform/storage/protected_storage.h"

namespace oblanto {
namespace {

/// Of both the protected entry and the plain file.
constexpr const char* kName = "device";

}  // namespace

void DeviceRepository::save() {
    // The key comes first and the identifier second; `parse` relies on this order.
    store(StringUtils::trim(token_->deviceKey) + FileUtils::kLineEnding +
          StringUtils::trim(token_->anonymousUuid));
}

void DeviceRepository::read() {
    const ProtectedStorage& storage = ProtectedStorage::current();
    if (const auto entry = storage.read(kName)) {
        parse(QString::fromUtf8(*entry));
        // An entry can be readable in this run without having been stored for good, and then the
        // plain file is still the lasting copy.
        if (storage.isStored(kName)) {
            deletePlainFile();
        }
    } else if (QFile::exists(storagePath(kName))) {
        // A file that cannot be read now may be readable at a later start, so it stays until it has been
        // moved.
        const std::optional<QString> record = FileUtils::tryReadUtfBytes(storagePath(kName));
        // A file that cannot be read leaves both values of the token empty.
        parse(record.value_or(""));
        if (record) {
            store(*record);
        } else {
            Logger::log(this, "Cannot read the device credentials of an earlier installation",
                        Logger::levels.error);
        }
    } else {
        parse({});
    }
}

IPromise<> DeviceRepository::readAgain() {
    ProtectedStorage& storage = ProtectedStorage::current();
    // Storage that has been read has nothing new to give, so the token keeps its values.
    if (storage.isRead()) {
        return Promise::resolved();
    }
    const Deferred<> done;
    storage.readAgain(lifetime_, [this, done] {
        read();
        done.resolve();
    });
    return done.promise();
}

void DeviceRepository::remove() {
    ProtectedStorage::current().remove(kName, lifetime_, [this](const ErrorEvent& error) {
        Logger::log(this, "Failed to remove the device credentials: " + error.text, Logger::levels.error);
    });
    // If the plain file stayed, the next `read` would find no entry and bring the removed
    // credentials back.
    deletePlainFile();
}

void DeviceRepository::store(const QString& record) {
    // Deletion waits for the success callback, so a refused write does not cost the plain file.
    ProtectedStorage::current().write(
        kName, record.toUtf8(), lifetime_, [this] { deletePlainFile(); },
        [this](const ErrorEvent& error) {
            Logger::log(this, "Failed to store the device credentials: " + error.text, Logger::levels.error);
        });
}

void DeviceRepository::parse(const QString& record) {
    const QStringList lines = record.split(FileUtils::kLineEnding);
    // `value` gives an empty string for a line that is missing, so an empty or one-line record
    // clears what it lacks.
    token_->deviceKey = StringUtils::trim(lines.value(0));
    token_->anonymousUuid = StringUtils::trim(lines.value(1));
}

void DeviceRepository::deletePlainFile() {
    // The error ends here, because callers are promised that nothing fails towards them.
    try {
        deleteFile(storagePath(kName));
    } catch (const IOError& error) {
        Logger::log(this, error.message(), Logger::levels.error);
    }
}

}  // namespace oblanto
