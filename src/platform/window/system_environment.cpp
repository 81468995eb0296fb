/*
 * Settles the storage directory first and only then gathers the clock, device, keyring, free space
 * query and URL opener into one Environment, so a caller that gets one back has a directory that
 * passed the check.
 */
#include "platform/window/system_environment.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/runtime/system_clock.h"
#include "platform/runtime/system_device.h"
#include "platform/storage/file_system.h"
#include "platform/storage/system_keyring.h"

namespace oblanto {

Environment systemEnvironment(const std::optional<QString>& storageDirectory) {
    // Made absolute so that a later change of working directory cannot redirect the keyring or the
    // free space query.
    const QString directory =
        QDir(storageDirectory.value_or(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)))
            .absolutePath();
    // mkpath also succeeds if the directory exists already, so writability needs its own test.
    if (!QDir().mkpath(directory) || !QFileInfo(directory).isWritable()) {
        throw IOError(QString("cannot write to the storage directory '%1'").arg(directory));
    }
    // A directory of one's own choosing is someone's test or one of several devices simulated side by side.
    const auto entry =
        storageDirectory ? SystemKeyring::Entry::StorageDirectory : SystemKeyring::Entry::Program;
    return {.clock = std::make_shared<SystemClock>(),
            .device = systemDeviceInfo(),
            .storageDirectory = directory,
            .keyring = std::make_shared<SystemKeyring>(entry, directory),
            .freeSpace = [directory] { return freeSpaceAt(directory); },
            .launchUrl = QDesktopServices::openUrl};
}

}  // namespace oblanto
