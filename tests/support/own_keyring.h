#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "simulator/device/simulated_device.h"

namespace oblanto {

/// A process joins one session bus for good, so a test of the system's keyring runs itself again under
/// `launcher`, away from the user's own, with `home` as its home. False in that second run.
[[nodiscard]] bool rerunOnOwnBus(const QString& home, const QStringList& launcher);

/// For `rerunOnOwnBus`: a bus with an unlocked keyring of the test's own.
[[nodiscard]] QStringList withOwnKeyring();

/// Locks the keyring of `withOwnKeyring`, as a desktop's is until its user logs in, and as a phone's may be
/// at a start in the background.
void lockOwnKeyring();

/// Opens it again with its password, as its user would.
void unlockOwnKeyring();

/// For `rerunOnOwnBus`: no bus, and so no keyring.
[[nodiscard]] QStringList withoutKeyring();

/// Makes the device's next run keep its files and secrets where `systemEnvironment` puts them for this
/// `storageDirectory`, with the keyring loaded as a program loads it before the app starts.
void useSystemStorage(sim::SimulatedDevice& device,
                      const std::optional<QString>& storageDirectory = std::nullopt);

}  // namespace oblanto
