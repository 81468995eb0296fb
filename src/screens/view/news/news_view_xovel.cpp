/*
 * Lists the news in a scrolling column, and keeps the building of the cells apart from their
 * drawing. A change of the items fills waitingCells_, which is drawn at once if no layout is
 * pending and otherwise by startLayout, when the list has its size. Drawing uses the waiting cells
 * up, so a later layout without new items only resizes the column. The cells share one signal,
 * through which a tap reaches newsItemClicked.
 */
#include "screens/view/news/news_view_xovel.h"

#include <algorithm>

#include "core/app/app_config.h"
#include "core/navigation/segments.h"
#include "foundation/logging/logger.h"
#include "platform/input/url_opener.h"
#include "screens/view/components/screen_orientation.h"
#include "toolkit/components/button.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

constexpr Length kCellMargin = 2_mm;
constexpr Length kMinColumnWidth = 50_mm;
/// A share of the list's width.
constexpr double kColumnShare = 0.8;

}  // namespace

NewsViewXovel::NewsViewXovel(std::shared_ptr<INewsViewModel> vm)
    : vm_(std::move(vm)),
      column_(columnOf(DisplayObjects(), LayoutDefinition::all(kCellMargin))),
      list_(std::make_shared<ScrollContainer>(ScrollContainer::SCROLL_VERTICAL, column_,
                                              LayoutDefinition{.top = 0})),
      bar_(std::make_shared<BottomBar>(
          DisplayObjects{buttonOf(symbols::ButtonBackGraphic, lifetime_, [this] { vm_->retrace(); }),
                         buttonOf(symbols::ButtonReloadGraphic, lifetime_, [this] { vm_->update(); })})) {
    layOutOnRender([this] { startLayout(); });
    setLayout(LayoutDefinition::all(0));
    setItem(columnOf({list_, bar_}));
    addedToStage().add(lifetime_, allowAnyOrientation);
    selection_->add(lifetime_, [this](const NewsItem& item) { newsItemClicked(item); });

    // Subscribes before asking for the update, so that a change made during that call is not
    // missed.
    vm_->property().add(INewsViewModel::kItems, lifetime_, [this] { vmItemsChange(); });
    vm_->update();
}

void NewsViewXovel::vmItemsChange() {
    // Starts an empty batch and drops one that was not drawn yet, so that only the latest items
    // appear.
    waitingCells_.emplace();
    for (const NewsItem& item : *vm_->items()) {
        waitingCells_->push_back(std::make_shared<NewsListItem>(item, selection_));
    }
    if (!pending().invalidated()) {
        drawNewsList();
    }
    list_->virtualizeChildren();
}

void NewsViewXovel::newsItemClicked(const NewsItem& item) {
    if (!AppConfig::current().newsFeatureOpenInWebBrowser) {
        vm_->request(segments::kNewsDetails, {ViewArguments::of(item)});
    } else if (!openUrl(item.link)) {
        Logger::log(this, "failed to open item in web browser: " + item.link, Logger::levels.warning);
    }
}

void NewsViewXovel::startLayout() {
    setSize(100_pct, 100_pct);
    // Reads the height after setSize above, and the column's width below is in turn derived from
    // the list's.
    list_->setSize(100_pct, static_cast<int>(height()) - BottomBar::barHeight());
    column_->setWidth(columnWidth());
    bar_->fitStage();
    draw();
    if (waitingCells_) {
        drawNewsList();
    }
    list_->virtualizeChildren();
}

void NewsViewXovel::drawNewsList() {
    // Needs a waiting batch, which both callers make sure of, and has to precede the next line,
    // which empties waitingCells_.
    list_->setVirtualChildren(waitingCells_);
    column_->setItems(*std::exchange(waitingCells_, std::nullopt));
    column_->setWidth(columnWidth());
    column_->draw();
    list_->layoutItem();
    // A list that has become shorter springs back into view.
    list_->draw();
}

int NewsViewXovel::columnWidth() const {
    // A list 1000 wide gives a column of 800, unless the minimum is larger.
    return std::max(static_cast<int>(list_->width() * kColumnShare), Units::mmToPx(kMinColumnWidth));
}

void NewsViewXovel::dispose() {
    // The base goes first, because the handlers of this view use vm_ without checking it for null.
    Container::dispose();
    vm_ = nullptr;
}

}  // namespace oblanto
