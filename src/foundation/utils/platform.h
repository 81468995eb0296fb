#pragma once

#include <QString>

#include <QLatin1String>

// Android's toolchain defines this name, which is one of the constants below. Qt looks at __ANDROID__.
#undef ANDROID

namespace oblanto {

enum class DeviceType { Phone, Tablet };

/// "phone" or "tablet"
[[nodiscard]] QString toString(DeviceType type);

/// On which system and what kind of device the app runs. The first question asked here also completes the
/// user agent of all later requests.
struct Platform {
    static constexpr DeviceType TABLET = DeviceType::Tablet;
    static constexpr DeviceType PHONE = DeviceType::Phone;
    static constexpr QLatin1String IOS{"IOS"};
    static constexpr QLatin1String ANDROID{"AND"};

    /// `IOS`, `ANDROID`, or the three-letter code of another system.
    [[nodiscard]] static QString getShortPlatformName();

    /// A phone is what has a screen diagonal of less than five inches.
    [[nodiscard]] static DeviceType getDeviceType();

    /// As the back end and analytics know the device: "Android phone", "iPad Air Wi-Fi", ...
    [[nodiscard]] static QString getNormalizedPlatformName();

    /// That of the first network interface that has one; else empty.
    [[nodiscard]] static QString getHardwareAddress();

    /// Adds the device and the app to the default user agent, on iOS and Android. Only its first call in a
    /// run does anything.
    static void buildUserAgent();
};

}  // namespace oblanto
