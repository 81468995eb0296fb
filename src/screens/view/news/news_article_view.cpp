#include "screens/view/news/news_article_view.h"

#include "toolkit/components/button.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

constexpr Length kMargin = 2_mm;

}  // namespace

NewsArticleView::NewsArticleView(std::shared_ptr<INewsItemViewModel> vm)
    : vm_(std::move(vm)),
      bar_(std::make_shared<BottomBar>(DisplayObjects{
          buttonOf(symbols::ButtonBackGraphic, lifetime_, [this] { vm_->retrace(); }),
          buttonOf(symbols::ButtonOpenBrowserGraphic, lifetime_, [this] { vm_->openInBrowser(); })})) {
    browser_->navigation().add(lifetime_, [this] { vm_->openInBrowser(); });
    layOutOnRender([this] { startLayout(); });
    setLayout(LayoutDefinition::all(0));
    setItem(columnOf({{browser_, LayoutDefinition::all(kMargin)}, {bar_, LayoutDefinition::all(0)}}));
}

void NewsArticleView::initialize(const NewsItem& item) {
    vm_->createFromNavigation(nullptr, item);
    browser_->setHtml(vm_->article());
}

void NewsArticleView::startLayout() {
    setSize(100_pct, 100_pct);
    // Its width is the column's less the margins. One of its own would stay pending when the column's
    // width is the same as before, and cover the margins.
    browser_->setHeight(static_cast<int>(height()) - BottomBar::barHeight() - 2 * Units::mmToPx(kMargin));
    bar_->fitStage();
    draw();
}

}  // namespace oblanto
