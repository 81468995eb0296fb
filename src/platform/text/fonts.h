#pragma once

#include <QFont>

#include "platform/text/text_format.h"

namespace oblanto {

/// The name under which the embedded family is served, in regular, bold and italic faces.
inline constexpr const char* kEmbeddedFont = "MyriadWebPro";
/// The name that stands for the device's sans-serif font.
inline constexpr const char* kDeviceSansFont = "_sans";

/// Makes the embedded faces known to Qt under their own family name. Only the first call does anything.
void loadEmbeddedFont();

/// The font that sets text in `format`, at the nearest whole pixel size.
[[nodiscard]] QFont fontOf(const TextFormat& format);

}  // namespace oblanto
