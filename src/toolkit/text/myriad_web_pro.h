#pragma once

#include "platform/text/fonts.h"

namespace oblanto {

/// The embedded font family that all labels are set in.
struct MyriadWebPro {
    static constexpr const char* font = kEmbeddedFont;
};

}  // namespace oblanto
