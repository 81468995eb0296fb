#pragma once

#include <QString>

#include "foundation/utils/units.h"

namespace oblanto {

/// A length that follows the screen's size: `min` on the smallest supported screen, `max` on the largest.
/// Both are read as millimetres, tagged or not.
struct Interval {
    Length min;
    Length max;

    /// The whole pixels that it comes to on this screen.
    [[nodiscard]] int pixels() const;

    [[nodiscard]] QString toString() const;
};

}  // namespace oblanto
