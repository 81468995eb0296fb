/*
 * Compares the cells on screen before and after a change to tell which pages count as newly
 * viewed.
 */
#include "reader/cells/page_views.h"

#include "reader/reader_settings.h"

namespace oblanto {
namespace {

constexpr int kFirstPage = 0;

bool shows(const PageCell& cell, int pageIndex) {
    return cell && cell->pageIndex() == pageIndex;
}

bool areFlyLeafAndFirstPage(const PageCell& one, const PageCell& other) {
    return shows(one, ReaderSettings::flyLeafIndex) && shows(other, kFirstPage);
}

}  // namespace

PageViews resolveTrackingItems(const CurrentCells& before, const CurrentCells& now) {
    // Moving between the flyleaf and the first page as main cell, in either direction, counts no
    // view.
    if (areFlyLeafAndFirstPage(before.main, now.main) || areFlyLeafAndFirstPage(now.main, before.main)) {
        return {};
    }
    // A page that was the main cell and is now the right one was already seen.
    return {.left = now.main != before.main && !shows(now.main, ReaderSettings::flyLeafIndex),
            .right = now.right && now.right != before.right &&
                     !shows(now.right, ReaderSettings::endPaperIndex) &&
                     !shows(before.main, now.right->pageIndex())};
}

}  // namespace oblanto
