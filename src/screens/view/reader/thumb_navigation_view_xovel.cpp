/*
 * Covers the stage and keeps a header with a scrolling strip of thumbnails at its lower edge.
 * initialize only stores how the thumbnails are to be created; the first layOutPanel sizes the
 * strip and then starts the creation. When the view model announces the thumbnails, showThumbnails
 * fits them to the strip's height and fills the row. Later layouts just resize the panel and bring
 * the strip back to the current page.
 */
#include "screens/view/reader/thumb_navigation_view_xovel.h"

#include <utility>

#include "core/app/resources.h"
#include "core/localization/dictionary_keys.h"
#include "platform/display/stage.h"
#include "screens/view/reader/publication_page_thumbnail.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/components/label.h"
#include "toolkit/components/layout/interval.h"
#include "toolkit/graphics/bitmap_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

constexpr Interval kPanelHeight{45_mm, 55_mm};
constexpr Length kSpreadGap = 2_mm;
constexpr QRgb kHeadingColor = 0x555555;
/// In heights of its text.
constexpr double kHeaderHeight = 1.2;

std::shared_ptr<Container> makeHeader() {
    LabelFormat format = LabelFormat::normal();
    format.color = kHeadingColor;
    const auto heading = oneLine(messageFor(DictionaryKeys::thumbNavigationContent), format);
    auto header = boxOf(heading, {}, std::make_shared<BitmapResource>(symbols::ThumbViewGraphic));
    header->setHeight(heading->height() * kHeaderHeight);
    return header;
}

}  // namespace

// row_ is declared before strip_ in the class and so already exists when the strip is built around
// it.
ThumbNavigationViewXovel::ThumbNavigationViewXovel(std::shared_ptr<ThumbNavigationViewModel> vm)
    : vm_(std::move(vm)),
      header_(makeHeader()),
      strip_(std::make_shared<ScrollContainer>(ScrollContainer::SCROLL_HORIZONTAL, row_)) {
    // The two layouts take turns along the row: page 0 has a gap at its right, page 1 has none,
    // page 2 has one again. Pages 1 and 2 thus touch like a spread, and page 0 stands alone.
    row_->layouts().addValue({.left = 0, .right = kSpreadGap}).addValue(LayoutDefinition::sides(0));
    layOutOnRender([this] { layOutPanel(); });
    setBackground(std::make_shared<BitmapResource>(symbols::ModalOverlayGraphic));
    setLayout(LayoutDefinition::sides(0));
    setItem(boxOf(columnOf({header_, strip_}), LayoutDefinition::sides(0).setTop(0),
                  std::make_shared<BitmapResource>(symbols::AppBackgroundGraphic)));
    touchTap().add(lifetime_, [this](TouchEvent& event) { onTap(event); });
}

void ThumbNavigationViewXovel::initialize(const std::shared_ptr<Bundle>& bundle, const int& page,
                                          const std::weak_ptr<IReaderViewModel>& readerViewModel) {
    // The closure shares ownership of the view model, which is why dispose clears it as well. The
    // reader's view model is held weakly and not kept alive by it.
    createThumbnails_ = [vm = vm_, bundle, page, readerViewModel] {
        vm->initialize(bundle, page, readerViewModel);
    };
    vm_->propertyChange().add(ThumbNavigationViewModel::kThumbnails, lifetime_, [this] { showThumbnails(); });
}

void ThumbNavigationViewXovel::dispose() {
    Container::dispose();
    createThumbnails_ = nullptr;
    disposeIfPossible(std::exchange(vm_, nullptr).get());
}

void ThumbNavigationViewXovel::layOutPanel() {
    const QSize screen = stage()->size();
    const int panelHeight = kPanelHeight.pixels();
    setSize(screen.width(), screen.height());
    item()->setHeight(panelHeight);
    strip_->setSize(screen.width(), panelHeight - static_cast<int>(header_->height()));
    // On a screen 1000 high, a panel of 300 starts at 700; with a header of 40, the strip gets the
    // remaining 260.
    layout().setTop(screen.height() - panelHeight);
    draw();
    strip_->draw();

    // Emptying the member first makes this happen on one layout only. It has to follow the sizing
    // above, because showThumbnails reads the strip's height.
    if (const auto create = std::exchange(createThumbnails_, nullptr)) {
        create();
    }
    // The right page of the pair, whose left edge is the spine.
    const int page = vm_->currentPage();
    // Odd pages move on by one and even ones stay: 3 becomes 4, 4 stays 4, and 0 stays 0.
    strip_->setIndex(page + (page & 1));
    strip_->virtualizeChildren();
}

void ThumbNavigationViewXovel::showThumbnails() {
    const DisplayObjects thumbnails(vm_->thumbnails().begin(), vm_->thumbnails().end());
    for (const auto& thumbnail : thumbnails) {
        thumbnail->setHeight(strip_->height());
    }
    strip_->setVirtualChildren(thumbnails);
    row_->setItems(thumbnails);
    row_->draw();
    strip_->layoutItem();
}

void ThumbNavigationViewXovel::onTap(const TouchEvent& event) {
    // A panel that is fading out has closed already, and another step back would leave the reader.
    const bool leaving = !touchChildren();
    // The header lies outside the strip, so a tap on it closes the panel too. A stage position is
    // compared with bounds in this view's coordinates, which relies on the view lying at the
    // stage's origin.
    if (!leaving && !strip_->boundsIn(*this).contains(event.stagePosition)) {
        vm_->retrace();
    }
}

}  // namespace oblanto
