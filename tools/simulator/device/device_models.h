#pragma once

#include <array>

#include "platform/runtime/device_info.h"

namespace oblanto::sim {

enum class DeviceModel {
    Phone,     ///< 360 x 640 at 160 dpi, Android
    Tablet,    ///< 768 x 1024 at 132 dpi, iOS
    TabletHd,  ///< 1536 x 2048 at 264 dpi, iOS
};

inline constexpr std::array kDeviceModels{DeviceModel::Phone, DeviceModel::Tablet, DeviceModel::TabletHd};

/// The name on the command line: "phone", "tablet" or "tablet-hd".
[[nodiscard]] QString nameOf(DeviceModel model);

[[nodiscard]] DeviceInfo deviceInfoOf(DeviceModel model);

}  // namespace oblanto::sim
