#pragma once

#include <memory>
#include <vector>

#include "reader/page/picture_chain.h"
#include "screens/viewmodel/i_reader_view_model.h"
#include "screens/viewmodel/view_model_base.h"

namespace oblanto {

class PublicationPageThumbnail;

/// The pages of the open issue as thumbnails, and the way back from one of them to the reader.
class ThumbNavigationViewModel : public ViewModelBase, public IDisposable {
public:
    using Thumbnails = std::vector<std::shared_ptr<PublicationPageThumbnail>>;
    static constexpr Property<Thumbnails> kThumbnails{"thumbnails"};

    explicit ThumbNavigationViewModel(Injector& injector) : ViewModelBase(injector) {}

    /// Makes and publishes the thumbnails, which have no pictures until they are shown.
    void initialize(std::shared_ptr<Bundle> bundle, int page,
                    std::weak_ptr<IReaderViewModel> readerViewModel);

    [[nodiscard]] const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
    [[nodiscard]] const Thumbnails& thumbnails() const { return thumbnails_; }
    [[nodiscard]] PropertyChange& propertyChange() { return propertyChange_; }
    /// Released with the `index` of a page, the key of its pictures.
    [[nodiscard]] PictureChain loadInvocation() const { return thumbnailChain(bundle_); }

    /// The page that the reader shows at this moment.
    [[nodiscard]] int currentPage() const;

    /// Closes the panel, and has the reader show the page.
    void changePage(int index);

    void dispose() override;

private:
    std::shared_ptr<Bundle> bundle_;
    int initialPage_ = 0;
    std::weak_ptr<IReaderViewModel> readerViewModel_;
    Thumbnails thumbnails_;
    PropertyChange propertyChange_;
};

}  // namespace oblanto
