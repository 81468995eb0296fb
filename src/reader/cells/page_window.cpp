/*
 * Replaces the set of loaded cells.
 */
#include "reader/cells/page_window.h"

#include <algorithm>
#include <utility>

namespace oblanto {

void PageWindow::moveTo(PageCells cells) {
    const PageCells previous = std::exchange(cells_, std::move(cells));
    for (const PageCell& cell : cells_) {
        cell->setVisible(true);
    }
    // Only cells missing from the new list are hidden, so one in both lists is never unloaded in
    // between.
    for (const PageCell& cell : previous) {
        if (std::ranges::find(cells_, cell) == cells_.end()) {
            cell->setVisible(false);
        }
    }
}

}  // namespace oblanto
