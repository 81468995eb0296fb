#pragma once

#include <QString>

namespace oblanto {

/// How a proportional picture follows a request for both a width and a height. The values are never combined.
enum class AspectRatioOptions {
    /// Stretches to both.
    none = 0,
    /// Fits inside the box.
    useMin = 1,
    /// Covers the box, and overflows it on one axis.
    useMax = 2,
    useWidth = 4,
    useHeight = 8,
};

[[nodiscard]] inline QString nameOf(AspectRatioOptions option) {
    switch (option) {
        case AspectRatioOptions::useMin: return "min";
        case AspectRatioOptions::useMax: return "max";
        case AspectRatioOptions::useWidth: return "horizontal";
        case AspectRatioOptions::useHeight: return "vertical";
        case AspectRatioOptions::none: break;
    }
    return "none";
}

}  // namespace oblanto
