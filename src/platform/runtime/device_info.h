#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace oblanto {

/// What the device says about itself.
struct DeviceInfo {
    /// Begins with a three-letter platform code: "IOS", "AND", "LNX", ...
    QString runtimeVersion;
    /// On iOS it ends with the model identifier, such as "iPad4,4".
    QString osDescription;
    QString osName;
    QString osVersion;
    QString osBuildId;
    QString productModel;

    /// In pixels, with the device held as it is built.
    QSize screenResolution;
    /// The part of the screen that the app may use.
    QSize visibleBounds;
    double screenDpi = 96;
    int colorDepth = 32;

    /// The user's languages, the preferred one first, such as "sv-SE".
    QStringList languages;
    /// One for each network interface, in the system's order; empty where an interface has none.
    QStringList hardwareAddresses;

    /// One line for the log. It leaves out the hardware addresses, which identify the device.
    [[nodiscard]] QString summary() const;
};

}  // namespace oblanto
