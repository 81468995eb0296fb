/*
 * Presents one news item to a view. The item arrives through createFromNavigation or
 * createFromData, is stored as a copy, and the getters then read from that copy. Going back,
 * opening the link and showing a notice are handed to the signal, to openUrl and to the modal
 * resolver.
 */
#pragma once

#include <memory>
#include <tuple>

#include "core/modal/i_modal_resolver.h"
#include "core/signals/navigation_signals.h"
#include "foundation/utils/date_utils.h"
#include "platform/input/url_opener.h"
#include "screens/viewmodel/i_news_item_view_model.h"

namespace oblanto {

/// Reads everything from the one item that it holds.
class NewsItemViewModel : public INewsItemViewModel, public IViewBinder<NewsItem> {
public:
    NewsItemViewModel(std::shared_ptr<RetraceSignal> retraceSignal,
                      std::shared_ptr<IModalResolver> modalResolver)
        : retraceSignal_(std::move(retraceSignal)), modalResolver_(std::move(modalResolver)) {}

    [[nodiscard]] const std::optional<QString>& article() const override { return item_.content; }
    [[nodiscard]] const QString& title() const override { return item_.title; }
    [[nodiscard]] const QString& preamble() const override { return item_.description; }
    // Formatted anew on each call, so it follows the item without a cached text to keep in step.
    [[nodiscard]] QString date() const { return DateUtils::formatShortDateString(item_.publishDate); }

    void retrace() override { retraceSignal_->dispatch(); }
    // The result is dropped explicitly, so the caller doesn't learn whether the link opened.
    void openInBrowser() override { std::ignore = openUrl(item_.link); }
    void createFromNavigation(DisplayObject* /*view*/, const NewsItem& item) override {
        createFromData(item);
    }
    // Replaces the whole item; references handed out earlier by the getters then show the new
    // item's values.
    void createFromData(const NewsItem& data) override { item_ = data; }
    DialogHandle requestNotice(const ModalArgs& args) override { return modalResolver_->requestNotice(args); }

private:
    std::shared_ptr<RetraceSignal> retraceSignal_;
    std::shared_ptr<IModalResolver> modalResolver_;
    NewsItem item_;
};

}  // namespace oblanto
