/*
 * Checks the index arithmetic between pages, counted from 0, and the cells of the strip, where
 * page p sits in cell p + 1. In a spread the main cell is the even one of a pair, so pages 1 and 2
 * share main cell 2. The tables give the expected results as literals, and the calls need neither
 * a stage nor a reader.
 */
#include "reader/cells/cell_indexes.h"

#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace oblanto {
namespace {

using testing::ElementsAre;

constexpr CellIndexes kSingle4{.pageCount = 4};
constexpr CellIndexes kSpread4{.pageCount = 4, .spread = true};
constexpr CellIndexes kSpread5{.pageCount = 5, .spread = true};

TEST(CellIndexes, EveryPageNumberLeadsToAMainCellThatShowsAPage) {
    const struct {
        CellIndexes indexes;
        int page, mainCell, reportedPage;
    } cases[] = {
        {kSingle4, INT_MIN, 1, 0}, {kSingle4, 0, 1, 0},  {kSingle4, 3, 4, 3},   {kSingle4, 4, 4, 3},
        {kSingle4, INT_MAX, 4, 3}, {kSpread4, -1, 0, 0}, {kSpread4, 0, 0, 0},   {kSpread4, 1, 2, 1},
        {kSpread4, 2, 2, 1},       {kSpread4, 3, 4, 3},  {kSpread4, 7, 4, 3},   {kSpread5, 4, 4, 3},
        {kSpread5, 7, 4, 3},       {{1, true}, 1, 0, 0}, {{1, false}, 1, 1, 0},
    };
    for (const auto& [indexes, page, mainCell, reportedPage] : cases) {
        SCOPED_TRACE(testing::Message()
                     << indexes.pageCount << (indexes.spread ? " spread " : " single ") << page);
        EXPECT_EQ(indexes.mainIndexFor(indexes.toExpandedIndex(page)), mainCell);
        // The way back starts at the main cell, so it need not return the page that went in: page
        // 2 of a spread comes back as page 1, the first of its pair.
        EXPECT_EQ(indexes.toBasicIndex(mainCell), reportedPage);
    }
}

TEST(CellIndexes, AReleasedStripSettlesOnAWholePageOrSpread) {
    const struct {
        CellIndexes indexes;
        double position;
        int previous, nearest, next;
    } cases[] = {
        {kSingle4, -0.2, 1, 1, 1}, {kSingle4, -2.49, 2, 2, 3}, {kSingle4, -2.5, 2, 3, 3},
        {kSingle4, -4.9, 4, 4, 4}, {kSingle4, -9, 4, 4, 4},    {kSpread4, 1.5, 0, 0, 0},
        {kSpread4, -0.9, 0, 0, 2}, {kSpread4, -1, 0, 2, 2},    {kSpread4, -3.2, 2, 4, 4},
        {kSpread4, -5.5, 4, 4, 4}, {kSpread5, -5.5, 4, 4, 4},
    };
    // Positions count in cells and grow negative towards later pages. At -2.49 the nearest single
    // cell is 2 and at -2.5 it is 3, so a tie goes to the later cell. Spreads step by two cells,
    // which puts their tie at -1.
    for (const auto& [indexes, position, previous, nearest, next] : cases) {
        SCOPED_TRACE(testing::Message()
                     << indexes.pageCount << (indexes.spread ? " spread " : " single ") << position);
        EXPECT_EQ(indexes.previousAt(position), previous);
        EXPECT_EQ(indexes.nearestAt(position), nearest);
        EXPECT_EQ(indexes.nextAt(position), next);
    }
}

TEST(CellIndexes, TheWindowBeginsWithWhatIsShownAndThenWhatComesNext) {
    EXPECT_THAT(kSingle4.windowAround(1), ElementsAre(1, 2, 0));
    EXPECT_THAT(kSpread4.windowAround(0), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(kSpread4.windowAround(2), ElementsAre(2, 3, 4, 1, 5, 0));
    EXPECT_THAT(kSpread4.windowAround(4), ElementsAre(4, 5, 3, 2));
}

}  // namespace
}  // namespace oblanto
