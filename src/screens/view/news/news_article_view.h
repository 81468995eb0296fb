#pragma once

#include <memory>

#include "foundation/interfaces/i_initializable.h"
#include "screens/view/components/bottom_bar.h"
#include "screens/viewmodel/i_news_item_view_model.h"
#include "toolkit/components/web_browser.h"

namespace oblanto {

/// One news item as a web page. Every link in it opens the item's own address in the system's browser.
class NewsArticleView : public Container, public IInitializable<NewsItem> {
public:
    explicit NewsArticleView(std::shared_ptr<INewsItemViewModel> vm);

    void initialize(const NewsItem& item) override;

private:
    void startLayout();

    std::shared_ptr<INewsItemViewModel> vm_;
    std::shared_ptr<WebBrowser> browser_ = std::make_shared<WebBrowser>();
    std::shared_ptr<BottomBar> bar_;
};

}  // namespace oblanto
