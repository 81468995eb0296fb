#include "screens/view/start/top_ten_item.h"

#include <algorithm>

#include "core/model/inventory/issue_caption.h"
#include "screens/view/components/cover/loading_layer.h"
#include "screens/view/components/tap_watcher.h"

namespace oblanto {
namespace {

constexpr TapRule kTap{.slack = 1.5_mm};
/// A share of the cover's width.
constexpr double kCaptionWidth = 0.67;
constexpr double kCaptionIndent = 10;
// Multiples of the caption's height.
constexpr double kRuleLength = 1.8;
constexpr double kCoverTop = 2;

}  // namespace

TopTenItem::TopTenItem(const InventoryItem& item, PublicationCoverType type, double givenHeight,
                       std::shared_ptr<Signal<>> refresh,
                       std::shared_ptr<RequestPublicationSignal> requestPublicationSignal)
    : givenHeight_(givenHeight),
      link_(std::make_shared<DownloadLink>(RequestPublicationArgs{item.key}, std::move(refresh),
                                           std::move(requestPublicationSignal))),
      caption_(oneLine<HtmlLabel>(captionOf(item))),
      cover_(std::make_shared<PublicationCoverImage>(item.key, type, item.status,
                                                     PublicationCoverImage::kLargeHeight)) {
    caption_->setScale(cover_->width() * kCaptionWidth / caption_->textWidth());
    content_->addChild(caption_);
    content_->addChild(cover_);
    content_->setVisible(false);

    const auto loading = addChild(loadingLayerOf({cover_->width(), cover_->height()}));
    addChild(content_);
    cover_->addLoadedListener(lifetime_, [this, loading] {
        removeChild(loading);
        content_->setVisible(true);
    });

    watchTaps(*this, lifetime_, kTap, [this] { link_->open(); });
    link_->follow(lifetime_, [this](double, bool done) { cover_->showDownload(done); });
}

void TopTenItem::draw(bool /*force*/) {
    if (std::exchange(drawn_, true)) {
        return;
    }
    const double captionHeight = caption_->height();
    caption_->setX(kCaptionIndent);
    content_->drawing().fillRect({0, 0, 1, kRuleLength * captionHeight}, colorOf(0xFFFFFF, 0.1));
    cover_->draw();
    cover_->setY(kCoverTop * captionHeight);

    const double fit = givenHeight_ / (cover_->y() + cover_->height());
    setScale(fit >= 2 ? 2 : std::min(fit, 1.0));
}

void TopTenItem::dispose() {
    lifetime_.end();
    cover_->dispose();
    removeChildren();
}

}  // namespace oblanto
