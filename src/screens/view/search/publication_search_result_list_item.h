#pragma once

#include <memory>

#include "core/signals/navigation_signals.h"
#include "screens/view/search/async_thumbnail.h"
#include "screens/view/search/hit_cell.h"
#include "screens/viewmodel/i_reader_view_model.h"

namespace oblanto {

/// A hit in the open issue, shown by its page. A tap closes the search and turns the reader to that page.
class PublicationSearchResultListItem : public HitCell {
public:
    PublicationSearchResultListItem(const SearchResultItem& hit, std::shared_ptr<AsyncThumbnail> thumbnail,
                                    MoveToInvocation moveTo, std::shared_ptr<RetraceSignal> retraceSignal);

private:
    double placePicture(QPointF corner, double columnWidth) override;
    void showPicture(bool shown) override { thumbnail_->setVisible(shown); }

    void open();

    std::shared_ptr<AsyncThumbnail> thumbnail_;
    /// Where the reader is turned to.
    int page_;
    MoveToInvocation moveTo_;
    std::shared_ptr<RetraceSignal> retraceSignal_;
};

}  // namespace oblanto
