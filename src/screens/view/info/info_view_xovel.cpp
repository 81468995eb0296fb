/*
 * Shows a help picture, one for phones and another for other devices, on a scrolling sheet above a
 * bar with a back button. The constructor nests picture, page and sheet, and layOutScreen sizes
 * them in that same order, because the page's height follows from the scaled picture.
 */
#include "screens/view/info/info_view_xovel.h"

#include "foundation/utils/platform.h"
#include "screens/view/components/screen_orientation.h"
#include "toolkit/components/button.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/graphics/scale9_grid_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

constexpr Length kMargin = 2_mm;
constexpr Length kPadding = 4_mm;

}  // namespace

InfoViewXovel::InfoViewXovel(std::shared_ptr<IHelpViewModel> vm)
    : vm_(std::move(vm)),
      content_(std::make_shared<SymbolSprite>(Platform::getDeviceType() == Platform::PHONE
                                                  ? symbols::InfoViewContentPhone
                                                  : symbols::InfoViewContentTablet)),
      page_(boxOf(content_, {.left = kPadding, .top = kPadding})),
      sheet_(std::make_shared<ScrollContainer>(ScrollContainer::SCROLL_VERTICAL, page_,
                                               LayoutDefinition{.left = 0, .top = 0})) {
    sheet_->setBackground(std::make_shared<Scale9GridResource>(symbols::BoxBackgroundInfoViewGraphic));

    const auto back = buttonOf(symbols::ButtonBackGraphic, lifetime_, [this] { vm_->retrace(); });
    bar_ = std::make_shared<BottomBar>(DisplayObjects{back});

    layOutOnRender([this] { layOutScreen(); });
    setLayout(LayoutDefinition::all(0));
    setItem(columnOf({{sheet_, {kMargin, kPadding, kMargin, kMargin}}, {bar_, LayoutDefinition::all(0)}}));
    addedToStage().add(lifetime_, allowAnyOrientation);
}

void InfoViewXovel::layOutScreen() {
    setSize(100_pct, 100_pct);
    const int margin = Units::mmToPx(kMargin);
    const int padding = Units::mmToPx(kPadding);
    const int sheetWidth = static_cast<int>(width()) - 2 * margin;

    // Fits the picture to the sheet's width less the padding: a sheet 400 wide, a padding of 16
    // and a picture 736 wide give 368 / 736 = 0.5.
    content_->setScale((sheetWidth - 2 * padding) / content_->bounds().width());
    // Reads the height after the scaling above, and rounds it up so that the page is not a
    // fraction too short for the picture.
    page_->setSize(sheetWidth, qCeil(content_->height()) + 2 * padding);
    // The sheet gets what the bar and its own margins leave, which are kPadding above and kMargin
    // below.
    sheet_->setHeight(height() - BottomBar::barHeight() - padding - margin);
    bar_->fitStage();
    draw();
}

}  // namespace oblanto
