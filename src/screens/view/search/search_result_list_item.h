#pragma once

#include <memory>

#include "screens/view/components/cover/publication_cover_image.h"
#include "screens/view/components/download_link.h"
#include "screens/view/components/load_bar.h"
#include "screens/view/search/hit_cell.h"

namespace oblanto {

/// A hit in any issue, shown by the cover and the bar of its download. A tap opens the hit's page,
/// after a download if it takes one.
class SearchResultListItem : public HitCell {
public:
    /// `refresh` repeats the search.
    SearchResultListItem(const SearchResultItem& hit, std::shared_ptr<PublicationCoverImage> cover,
                         std::shared_ptr<Signal<>> refresh,
                         std::shared_ptr<RequestPublicationSignal> requestPublicationSignal);

    void dispose() override;

private:
    double placePicture(QPointF corner, double columnWidth) override;
    void showPicture(bool shown) override { cover_->setVisible(shown); }

    void placeCover();

    std::shared_ptr<DownloadLink> link_;
    std::shared_ptr<PublicationCoverImage> cover_;
    std::shared_ptr<LoadBar> loadBar_ = std::make_shared<LoadBar>();
    /// The cover and the bar. Until the cover has loaded, the loading layer stands in for it.
    std::shared_ptr<Sprite> imageColumn_ = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> loadingLayer_;
    double columnWidth_ = 0;
};

}  // namespace oblanto
