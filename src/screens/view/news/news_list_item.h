#pragma once

#include <memory>

#include "core/model/news/news_item.h"
#include "toolkit/components/containers/container.h"
#include "toolkit/components/containers/v_container.h"

namespace oblanto {

/// One item of the news list: its title, date and description on a dark box. It is as high as these need.
class NewsListItem : public Component {
public:
    using Selection = Signal<const NewsItem&>;

    /// A tap dispatches `selection` with the item.
    NewsListItem(NewsItem data, std::shared_ptr<Selection> selection);

    void draw(bool force = false) override;
    void dispose() override;

private:
    NewsItem data_;
    std::shared_ptr<Selection> selection_;
    std::shared_ptr<VContainer> lines_;
    std::shared_ptr<Container> box_;
};

}  // namespace oblanto
