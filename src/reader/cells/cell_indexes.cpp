/*
 * Maps between pages, cells and strip positions, and picks the main cell to settle on. The
 * position methods turn a position into a count of passed cells, round it, and let mainIndexFor()
 * align it to a spread before the end cells are replaced.
 */
#include "reader/cells/cell_indexes.h"

#include <algorithm>
#include <cmath>

#include "reader/reader_settings.h"

namespace oblanto {
namespace {

/// A strip that is pulled out beyond its start has passed no cell.
double cellsPassed(double position) {
    return std::max(0.0, -position);
}

}  // namespace

int CellIndexes::toExpandedIndex(int basicIndex) const {
    return std::clamp(basicIndex, 0, pageCount) + 1;
}

int CellIndexes::toBasicIndex(int itemIndex) const {
    return std::clamp(itemIndex, 1, endPaper() + 1) - 1;
}

// Clears the lowest bit: 5 becomes 4, and 4 stays.
int CellIndexes::toSpreadIndex(int itemIndex) const {
    return spread ? itemIndex - (itemIndex & 1) : itemIndex;
}

int CellIndexes::translateEndpointIndex(int itemIndex) const {
    const int index = std::clamp(itemIndex, 0, endPaper());
    if (index == 0 && !spread && !ReaderSettings::flyLeafIsReachable) {
        return 1;
    }
    // With 7 pages the endpaper is cell 8 and starts a pair of its own, so a spread falls back to
    // toSpreadIndex(7), which is 6.
    if (index == endPaper() && !ReaderSettings::endPaperIsReachable) {
        return toSpreadIndex(pageCount);
    }
    return index;
}

int CellIndexes::mainIndexFor(int itemIndex) const {
    return translateEndpointIndex(toSpreadIndex(itemIndex));
}

int CellIndexes::previousAt(double position) const {
    return mainIndexFor(static_cast<int>(std::floor(cellsPassed(position))));
}

int CellIndexes::nextAt(double position) const {
    const int index = static_cast<int>(std::ceil(cellsPassed(position)));
    // At 2.3 cells passed, the ceiling 3 would align back to spread 2; one more gives 4. At
    // exactly 2 the result stays 2.
    return mainIndexFor(spread ? index + 1 : index);
}

int CellIndexes::nearestAt(double position) const {
    const double turned = std::fmod(cellsPassed(position) / (spread ? 2 : 1), 1.0);
    return turned < ReaderSettings::zoomedPageTurnBoundary ? previousAt(position) : nextAt(position);
}

// In a spread, main cell 4 with a reach of 2 gives 4, 5, 6, 3, 7, 2. Cells outside the strip are
// removed last, which keeps that order.
std::vector<int> CellIndexes::windowAround(int mainIndex) const {
    const int lastCurrent = spread ? mainIndex + 1 : mainIndex;
    const int reach = spread ? ReaderSettings::numSpreadVirtItems : ReaderSettings::numSingleVirtItems;
    std::vector<int> window{mainIndex};
    if (spread) {
        window.push_back(lastCurrent);
    }
    for (int distance = 1; distance <= reach; ++distance) {
        window.push_back(lastCurrent + distance);
        window.push_back(mainIndex - distance);
    }
    std::erase_if(window, [this](int index) { return index < 0 || index > endPaper(); });
    return window;
}

}  // namespace oblanto
