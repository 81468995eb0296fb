/*
 * Gathers the device's facts from Qt into one DeviceInfo. Screen sizes and densities are converted
 * from Qt's device-independent pixels to physical ones by the pixel ratio. Without a primary
 * screen the screen fields keep their defaults.
 */
#include "platform/runtime/system_device.h"

#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <QScreen>
#include <QSysInfo>

namespace oblanto {
namespace {

/// Outside this range a screen has lied about its size, as projectors and virtual screens do.
constexpr double kLowestDpi = 60;
constexpr double kHighestDpi = 900;

// "macos" gives "MAC" and "windows" gives "WIN"; whatever isn't listed here counts as "LNX".
QString platformCode() {
    const QString product = QSysInfo::productType();
    if (product == "ios" || product == "android" || product == "macos" || product == "windows") {
        return product.left(3).toUpper();
    }
    return "LNX";
}

QStringList hardwareAddresses() {
    QStringList addresses;
    for (const QNetworkInterface& each : QNetworkInterface::allInterfaces()) {
        const QString address = each.hardwareAddress();
        // An empty entry instead of a skipped one keeps the list in step with the interfaces.
        addresses << (address == "00:00:00:00:00:00" ? QString() : address);
    }
    return addresses;
}

void addScreen(DeviceInfo& info, const QScreen& screen) {
    const double ratio = screen.devicePixelRatio();
    const double measuredDpi = screen.physicalDotsPerInch() * ratio;
    // A natively portrait tablet held in landscape may report 1200 x 800; at ratio 2 it is stored
    // as 1600 x 2400. Where Qt doesn't know the native orientation, the size is not turned.
    const bool turned =
        screen.nativeOrientation() != Qt::PrimaryOrientation &&
        screen.isPortrait(screen.nativeOrientation()) != screen.isPortrait(screen.primaryOrientation());
    info.screenResolution = (turned ? screen.size().transposed() : screen.size()) * ratio;
    info.visibleBounds = screen.availableSize() * ratio;
    // A measured 30 dpi, say, gives way to the logical density: 96 at ratio 2 makes 192.
    info.screenDpi = measuredDpi >= kLowestDpi && measuredDpi <= kHighestDpi
                         ? measuredDpi
                         : screen.logicalDotsPerInch() * ratio;
    info.colorDepth = screen.depth();
}

}  // namespace

DeviceInfo systemDeviceInfo() {
    DeviceInfo info{.runtimeVersion = platformCode() + ' ' + qVersion(),
                    .osDescription = QSysInfo::prettyProductName(),
                    .osName = QSysInfo::productType(),
                    .osVersion = QSysInfo::productVersion(),
                    .osBuildId = QSysInfo::kernelVersion(),
                    .productModel = QSysInfo::currentCpuArchitecture(),
                    .languages = QLocale::system().uiLanguages(),
                    .hardwareAddresses = hardwareAddresses()};
    // The "C" locale is the absence of a choice, not a language.
    info.languages.removeAll("C");
    if (info.languages.isEmpty()) {
        info.languages << "en";
    }
    info.osName.front() = info.osName.front().toUpper();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        addScreen(info, *screen);
    }
    return info;
}

}  // namespace oblanto
