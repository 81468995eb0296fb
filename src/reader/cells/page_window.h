#pragma once

#include "reader/page/page_list_item.h"

namespace oblanto {

/// The few cells that hold decoded pictures, which keeps the reader's memory the same for any issue.
class PageWindow {
public:
    /// Asks `cells` to load, in their order, and unloads those that are no longer among them.
    void moveTo(PageCells cells);

private:
    PageCells cells_;
};

}  // namespace oblanto
