#pragma once

#include "platform/text/text_format.h"
#include "toolkit/components/layout/interval.h"

namespace oblanto {

/// The formats of all labels: the embedded font, sized by the screen and coloured by the configuration. The
/// "normal" ones are for the app's background, the "boxed" ones for dialogs, forms and list cells.
struct LabelFormat : TextFormat {
    static constexpr Interval interval{1.9_mm, 3_mm};
    static constexpr Interval headingInterval{2.8_mm, 4_mm};

    [[nodiscard]] static LabelFormat normal();
    [[nodiscard]] static LabelFormat normalHeading();
    [[nodiscard]] static LabelFormat boxed();
    [[nodiscard]] static LabelFormat boxedHeading();
    [[nodiscard]] static LabelFormat boxedPreamble();

    /// Has neither size nor colour.
    LabelFormat();
};

}  // namespace oblanto
