/*
 * Builds one thumbnail per page index of a bundle and leads a chosen page back to the reader. The
 * reader is held weakly and may vanish first, so each use locks it and copes with null.
 */
#include "screens/viewmodel/thumb_navigation_view_model.h"

#include <utility>

#include "screens/view/reader/publication_page_thumbnail.h"

namespace oblanto {

void ThumbNavigationViewModel::initialize(std::shared_ptr<Bundle> bundle, int page,
                                          std::weak_ptr<IReaderViewModel> readerViewModel) {
    bundle_ = std::move(bundle);
    initialPage_ = page;
    readerViewModel_ = std::move(readerViewModel);
    Thumbnails thumbnails;
    // The first number counts thumbnails, the second comes from the bundle: page indexes 0, 1, 3
    // give the pairs (0, 0), (1, 1), (2, 3).
    for (int index = 0; const int pageIndex : bundle_->pageIndexes()) {
        thumbnails.push_back(std::make_shared<PublicationPageThumbnail>(index++, pageIndex, sharedOf(this)));
    }
    propertyChange_.set(kThumbnails, thumbnails_, std::move(thumbnails));
}

int ThumbNavigationViewModel::currentPage() const {
    const auto reader = readerViewModel_.lock();
    // Without a reader, the page given to initialize stands in.
    return reader ? reader->currentPage() : initialPage_;
}

void ThumbNavigationViewModel::changePage(int index) {
    retrace();
    if (const auto reader = readerViewModel_.lock()) {
        reader->setCurrentThumb(index);
    }
}

void ThumbNavigationViewModel::dispose() {
    // The list is taken out first, so thumbnails() is already empty while they are disposed.
    for (const auto& thumbnail : std::exchange(thumbnails_, {})) {
        thumbnail->dispose();
    }
    propertyChange_.removeAll();
    bundle_.reset();
    readerViewModel_.reset();
}

}  // namespace oblanto
