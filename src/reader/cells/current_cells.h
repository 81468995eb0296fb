#pragma once

#include <vector>

#include "reader/page/page_list_item.h"

namespace oblanto {

/// The cells on screen: the main one, and in a spread its right neighbour. Both are null at first.
struct CurrentCells {
    PageCell main;
    PageCell right;

    /// Those of the two that there are.
    [[nodiscard]] PageCells all() const {
        PageCells cells{main, right};
        std::erase(cells, nullptr);
        return cells;
    }

    [[nodiscard]] bool contains(const PageCell& cell) const { return cell == main || cell == right; }
};

}  // namespace oblanto
