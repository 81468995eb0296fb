#pragma once

#include "reader/cells/current_cells.h"

namespace oblanto {

/// Which of the current cells count as newly viewed.
struct PageViews {
    bool left = false;
    bool right = false;
};

/// A blank cell is never viewed, and neither is a page that merely stays on screen when the mode changes.
[[nodiscard]] PageViews resolveTrackingItems(const CurrentCells& before, const CurrentCells& now);

}  // namespace oblanto
