#pragma once

#include <limits>
#include <type_traits>

namespace oblanto {

/// The bounds that don't bind.
inline constexpr int kNoMinimum = std::numeric_limits<int>::min();
inline constexpr int kNoMaximum = std::numeric_limits<int>::max();

/// Unlike `std::clamp` it takes bounds that cross: a value above `max` then gives `max`, any other `min`.
template <class T>
[[nodiscard]] constexpr T limit(T value, std::type_identity_t<T> min = kNoMinimum,
                                std::type_identity_t<T> max = kNoMaximum) {
    if (value > max) {
        return max;
    }
    return value < min ? min : value;
}

/// Half of a length, in whole pixels, rounded down.
[[nodiscard]] constexpr int halved(double length) {
    return static_cast<int>(length) >> 1;
}

}  // namespace oblanto
