#include "screens/view/start/start_view_xovel.h"

#include <algorithm>

#include "core/app/app_config.h"
#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "screens/view/components/network_state_display.h"
#include "screens/view/components/screen_orientation.h"
#include "screens/view/start/top_ten_item.h"
#include "toolkit/components/button.h"
#include "toolkit/components/containers/builders.h"

namespace oblanto {
namespace {

// Shares of the height above the bar.
constexpr double kTopShare = 0.2;
constexpr double kMiddleShare = 0.8;
// Shares of the top band.
constexpr double kLogoWidth = 0.34;
constexpr double kLogoHeight = 0.5;
constexpr int kCellMargin = 10;

int bandHeight(double share) {
    return static_cast<int>((Stage::current().stageHeight() - BottomBar::barHeight()) * share);
}

}  // namespace

StartViewXovel::StartViewXovel(std::shared_ptr<IStartViewModel> vm, Injector& injector)
    : vm_(std::move(vm)),
      injector_(injector),
      top_(boxOf(logo_, {.bottom = 2_mm})),
      strip_(rowOf(DisplayObjects(), {kCellMargin, 0, kCellMargin, 0})),
      // The strip starts at the band's left edge, however few covers it holds. A row takes the width of its
      // cells, so one that filled the band would be centred in it.
      middle_(std::make_shared<ScrollContainer>(ScrollContainer::SCROLL_HORIZONTAL, strip_,
                                                LayoutDefinition{.left = 0})),
      bar_(createBar()) {
    layOutOnRender([this] { layOutScreen(); });
    setLayout(LayoutDefinition::all(0));
    setItem(columnOf({top_, middle_, bar_}));
    addedToStage().add(lifetime_, allowAnyOrientation);

    vm_->property().add(IStartViewModel::kItems, lifetime_, [this] { showItems(); });
    vm_->loadList();
}

std::shared_ptr<BottomBar> StartViewXovel::createBar() {
    DisplayObjects right{buttonTo(segments::kInfo, symbols::ButtonHelpGraphic)};
    if (AppConfig::current().newsFeature) {
        right.insert(right.begin(), buttonTo(segments::kNews, symbols::ButtonNewsGraphic));
    }
    return std::make_shared<BottomBar>(
        DisplayObjects{buttonTo(segments::kInventory, symbols::ButtonArchiveGraphic),
                       buttonTo(segments::kSearch, symbols::ButtonSearchGraphic)},
        std::move(right));
}

std::shared_ptr<DisplayObject> StartViewXovel::buttonTo(const char* segment, Symbol face) {
    return buttonOf(face, lifetime_, [this, segment] { vm_->request(segment); });
}

void StartViewXovel::showItems() {
    DisplayObjects cells;
    for (const auto& item : vm_->items()->toArray()) {
        cells.push_back(injector_.create<TopTenItem>(*item, PublicationCoverType::Large,
                                                     bandHeight(kMiddleShare), vm_->refresh()));
    }
    strip_->setScale(1);
    strip_->setItems(std::move(cells));
    strip_->draw();
    fitStrip();
    middle_->layoutItem();
    middle_->draw();
}

void StartViewXovel::fitStrip() {
    strip_->setScale(std::min(1.0, bandHeight(kMiddleShare) / std::max(1.0, strip_->bounds().height())));
}

void StartViewXovel::layOutScreen() {
    addChild(NetworkStateDisplay::current());
    setSize(100_pct, 100_pct);
    top_->setSize(100_pct, bandHeight(kTopShare));
    logo_->fitInto({width() * kLogoWidth, top_->height() * kLogoHeight});
    middle_->setSize(100_pct, bandHeight(kMiddleShare));
    fitStrip();
    bar_->fitStage();
    draw();
}

void StartViewXovel::dispose() {
    Container::dispose();
    disposeIfPossible(std::exchange(vm_, nullptr).get());
}

}  // namespace oblanto
