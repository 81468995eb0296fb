#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "simulator/device/device_models.h"

namespace oblanto::sim {

/// The simulator's command line.
struct Options {
    bool help = false;
    DeviceModel model = DeviceModel::Tablet;
    bool landscape = false;
    /// The windows' device pixel ratio, as on a dense screen; their size in device pixels stays the device's.
    double pixelRatio = 1;
    std::optional<QString> configFile;
    QByteArray trustedCertificates;
    std::optional<QString> storageDirectory;
    /// With one, the simulator takes the tour instead of opening a window, as this user.
    std::optional<QString> tourDirectory;
    QString user;
    QString password;
};

/// `arguments` begins with the program's name. Throws an Error, whose message is for the user, on a bad
/// option or a file that cannot be read.
[[nodiscard]] Options parseOptions(const QStringList& arguments);

[[nodiscard]] QString usage();

}  // namespace oblanto::sim
