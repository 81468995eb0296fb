#pragma once

#include <functional>
#include <memory>

#include "foundation/interfaces/i_initializable.h"
#include "screens/viewmodel/thumb_navigation_view_model.h"
#include "toolkit/components/containers/h_container.h"
#include "toolkit/components/containers/scroll_container.h"

namespace oblanto {

/// The panel over the reader: a strip of all pages, paired like the spreads and centred on the one being
/// read. A tap on a page turns to it, and a tap outside the strip just closes the panel.
class ThumbNavigationViewXovel
    : public Container,
      public IInitializable<std::shared_ptr<Bundle>, int, std::weak_ptr<IReaderViewModel>> {
public:
    explicit ThumbNavigationViewXovel(std::shared_ptr<ThumbNavigationViewModel> vm);

    void initialize(const std::shared_ptr<Bundle>& bundle, const int& page,
                    const std::weak_ptr<IReaderViewModel>& readerViewModel) override;
    void dispose() override;

private:
    void layOutPanel();
    void showThumbnails();
    void onTap(const TouchEvent& event);

    std::shared_ptr<ThumbNavigationViewModel> vm_;
    std::shared_ptr<Container> header_;
    std::shared_ptr<HContainer> row_ = std::make_shared<HContainer>();
    std::shared_ptr<ScrollContainer> strip_;
    /// The thumbnails wait for the first layout, which decides their size.
    std::function<void()> createThumbnails_;
};

}  // namespace oblanto
