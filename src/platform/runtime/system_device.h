#pragma once

#include "platform/runtime/device_info.h"

namespace oblanto {

/// The facts of the device that the program runs on. Needs the QGuiApplication, but no Runtime.
[[nodiscard]] DeviceInfo systemDeviceInfo();

}  // namespace oblanto
