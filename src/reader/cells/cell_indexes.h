#pragma once

#include <vector>

namespace oblanto {

/// The arithmetic of the strip's cells: the blank flyleaf, the pages, and the blank endpaper.
///
/// An *item index* counts cells, the flyleaf being 0. A *basic index* counts pages from 0. Spreads pair the
/// cells (0, 1), (2, 3), ..., and a *spread index* is the item index of the left one.
struct CellIndexes {
    int pageCount = 0;
    /// Whether two facing pages are shown.
    bool spread = false;

    [[nodiscard]] int endPaper() const { return pageCount + 1; }

    [[nodiscard]] int toExpandedIndex(int basicIndex) const;
    [[nodiscard]] int toBasicIndex(int itemIndex) const;
    /// Changes nothing while pages are shown singly.
    [[nodiscard]] int toSpreadIndex(int itemIndex) const;

    /// The main cell that stands for any number: it is never the endpaper, and the flyleaf only in a spread.
    [[nodiscard]] int translateEndpointIndex(int itemIndex) const;
    /// The main cell while `itemIndex` is shown.
    [[nodiscard]] int mainIndexFor(int itemIndex) const;

    // The main cell to settle on. `position` is the strip's, in cells: 0 at the flyleaf and negative beyond.
    [[nodiscard]] int previousAt(double position) const;
    [[nodiscard]] int nextAt(double position) const;
    [[nodiscard]] int nearestAt(double position) const;

    /// The cells to keep loaded around the main one, the most urgent first.
    [[nodiscard]] std::vector<int> windowAround(int mainIndex) const;
};

}  // namespace oblanto
