#pragma once

#include "platform/text/text_format.h"
#include "toolkit/components/layout/interval.h"

namespace oblanto {

/// The format of what the user types: dark text in the device's own font.
struct TextInputFormat : TextFormat {
    static constexpr Interval interval{2.75_mm, 3.5_mm};

    [[nodiscard]] static const TextInputFormat& shared();

    TextInputFormat();
};

}  // namespace oblanto
