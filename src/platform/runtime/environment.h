#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/runtime/clock.h"
#include "platform/runtime/device_info.h"

namespace oblanto {

class Keyring;

/// The one seam to the device: all that a simulator or a test replaces.
struct Environment {
    std::shared_ptr<Clock> clock;
    DeviceInfo device;

    /// The application storage directory.
    QString storageDirectory;
    /// The configuration document.
    QString configFile = ":/assets/config.xml";
    /// Certificates (PEM) to trust beside the system's; for a loopback server, in their place.
    QByteArray trustedCertificates;
    /// Behind the protected storage. Without one, every write is refused.
    std::shared_ptr<Keyring> keyring;

    /// The bytes that can still be written to the storage directory.
    std::function<qint64()> freeSpace;
    /// Hands an address to the system's browser or mail program; false if it refused.
    std::function<bool(const QUrl&)> launchUrl;

    /// How long each batch of SQL statements waits on the run's clock before it runs, as on the slow and busy
    /// flash of a phone at its first start. Only tests set it; the wait is not work that a simulated device
    /// waits for, so they wait for the SQL queue themselves.
    Duration databaseLatency{};
};

}  // namespace oblanto
