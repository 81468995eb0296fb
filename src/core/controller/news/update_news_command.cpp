/*
 * Loads the news and passes the outcome to the view model through a weak link, as items or as a
 * notice.
 */
#include "core/controller/news/update_news_command.h"

namespace oblanto {

void UpdateNewsCommand::execute() {
    service_->load()
        .fullfills(keepAlive([this](const NewsResult& news) {
            viewModel_.call(&INewsViewModel::setItems, collectionOf(news.items));
        }))
        .fails(keepAlive([this] { viewModel_.call(&INewsViewModel::loadFailedNotice); }));
}

}  // namespace oblanto
