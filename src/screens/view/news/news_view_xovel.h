#pragma once

#include <memory>
#include <optional>

#include "core/viewmodel/i_news_view_model.h"
#include "screens/view/components/bottom_bar.h"
#include "screens/view/news/news_list_item.h"
#include "toolkit/components/containers/scroll_container.h"

namespace oblanto {

/// The publisher's news, loaded anew on every visit. An item opens in the article screen or, if the
/// configuration says so, in the system's browser.
class NewsViewXovel : public Container {
public:
    explicit NewsViewXovel(std::shared_ptr<INewsViewModel> vm);

    void dispose() override;

private:
    void vmItemsChange();
    void newsItemClicked(const NewsItem& item);
    void startLayout();
    void drawNewsList();
    [[nodiscard]] int columnWidth() const;

    std::shared_ptr<INewsViewModel> vm_;
    std::shared_ptr<NewsListItem::Selection> selection_ = std::make_shared<NewsListItem::Selection>();
    std::shared_ptr<VContainer> column_;
    std::shared_ptr<ScrollContainer> list_;
    std::shared_ptr<BottomBar> bar_;
    /// Built, and not drawn yet.
    std::optional<DisplayObjects> waitingCells_;
};

}  // namespace oblanto
