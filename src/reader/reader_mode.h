#pragma once

#include <QString>

namespace oblanto {

/// `SPREAD` shows two facing pages, but only in landscape.
enum class ReaderMode { NONE, SINGLE, SPREAD };

enum class ReaderOrientation { NONE, PORTRAIT, LANDSCAPE };

[[nodiscard]] QString nameOf(ReaderMode mode);
[[nodiscard]] QString toString(ReaderMode mode);
[[nodiscard]] QString nameOf(ReaderOrientation orientation);
[[nodiscard]] QString toString(ReaderOrientation orientation);

}  // namespace oblanto
