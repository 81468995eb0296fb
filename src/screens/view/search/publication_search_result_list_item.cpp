/*
 * Fills the picture column of a search cell with a page thumbnail and handles the tap on the cell.
 * The tap first closes the search and then releases the invocation that turns the reader.
 */
#include "screens/view/search/publication_search_result_list_item.h"

#include <algorithm>

#include "core/app/app_config.h"
#include "screens/view/components/tap_watcher.h"

namespace oblanto {

PublicationSearchResultListItem::PublicationSearchResultListItem(const SearchResultItem& hit,
                                                                 std::shared_ptr<AsyncThumbnail> thumbnail,
                                                                 MoveToInvocation moveTo,
                                                                 std::shared_ptr<RetraceSignal> retraceSignal)
    : HitCell(hit,
              {.boxAlpha = 0.8, .padding = 2_mm, .gap = 2_mm, .fadeIn = 250ms, .easing = Easing::SineIn}),
      thumbnail_(addChild(std::move(thumbnail))),
      page_(hit.pageIndex),
      moveTo_(std::move(moveTo)),
      retraceSignal_(std::move(retraceSignal)) {
    watchTaps(*this, lifetime_, {.slack = 2.5_mm}, [this] { open(); });
}

double PublicationSearchResultListItem::placePicture(QPointF corner, double columnWidth) {
    thumbnail_->setWidth(columnWidth);
    // The page's ratio is width to height: at 0.8, a column of 104 gives a height of 130, while
    // one of 200 would give 250 and is held at 205.
    thumbnail_->setHeight(
        std::min<double>(kPictureHeight, columnWidth / AppConfig::current().pageDimensionRatio));
    thumbnail_->draw();
    thumbnail_->setPosition(corner);
    return thumbnail_->height();
}

void PublicationSearchResultListItem::open() {
    // A second step back would leave the reader too.
    lifetime_.end();
    retraceSignal_->dispatch();
    // A copy is released, so the cell's own invocation stays unused.
    moveTo_.clone().release(page_);
}

}  // namespace oblanto
