/*
 * Shows one issue and acts on its taps. The cover, bar and caption stay hidden, with a loading
 * layer in their place, until the cover reports that it has loaded. The download link drives the
 * bar and tells the cover whether the download is done, while the mark for deletion goes to both
 * the model and the cover. draw() stacks the parts and then fits the cell's height to them.
 */
#include "screens/view/archive/inventory_list_item.h"

#include <algorithm>

#include "core/model/inventory/issue_caption.h"
#include "screens/view/components/cover/loading_layer.h"
#include "screens/view/components/tap_watcher.h"
#include "screens/viewmodel/inventory_view_model.h"

namespace oblanto {
namespace {

constexpr auto kFadeTime = 200ms;
/// From the cover's foot to the middle of the bar.
constexpr double kBarOffset = 12;
/// A share of the cover's width.
constexpr double kCaptionWidth = 0.9;

}  // namespace

// Members are initialized in the header's order: the model comes first because the others read it,
// and the size last because it needs the cover and the caption.
InventoryListItem::InventoryListItem(std::shared_ptr<InventoryItem> model, PublicationCoverType type,
                                     double coverHeight, std::shared_ptr<Signal<>> refresh,
                                     std::shared_ptr<RequestPublicationSignal> requestPublicationSignal)
    : model_(std::move(model)),
      link_(std::make_shared<DownloadLink>(RequestPublicationArgs{model_->key}, std::move(refresh),
                                           std::move(requestPublicationSignal))),
      caption_(oneLine<HtmlLabel>(captionOf(*model_))),
      cover_(std::make_shared<DeletablePublicationCoverImage>(model_->key, type, model_->status, coverHeight,
                                                              PublicationCoverImage::Loading::Lazy)),
      size_(cover_->width(), coverHeight + kBarOffset + caption_->height()) {
    // The base's version leaves the cover alone. The first setVisible(true) is then a real change,
    // and reaches the cover.
    Sprite::setVisible(false);
    // Also clears a mark that the model still carries from an earlier cell.
    setSelected(false);
    setStatus(model_->status);

    const auto loading = addChild(loadingLayerOf(size_));
    const auto content = addChild(std::make_shared<Sprite>());
    content->addChild(caption_);
    content->addChild(cover_);
    content->addChild(bar_);
    content->setVisible(false);
    cover_->addLoadedListener(lifetime_, [this, loading, content] {
        removeChild(loading);
        content->setVisible(true);
    });

    watchTaps(*this, lifetime_, kListCellTap, [this] { onTap(); });
    link_->follow(lifetime_, [this](double fraction, bool done) {
        setProgress(done ? 1 : fraction);
        cover_->showDownload(done);
    });
}

void InventoryListItem::setVisible(bool visible) {
    // Showing a visible cell again must not restart its fade.
    if (visible == this->visible()) {
        return;
    }
    cover_->setVisible(visible);
    Sprite::setVisible(visible);
    if (visible) {
        if (!fadeIn_) {
            // Not made in the constructor, where no shared pointer owns the item yet.
            fadeIn_ = Tween::fade(sharedOf(this), 0, 1, kFadeTime);
        }
        fadeIn_->play();
    }
}

void InventoryListItem::setSelected(bool selected) {
    model_->selected = selected;
    cover_->setSelected(selected);
}

void InventoryListItem::setStatus(const QString& status) {
    cover_->setStatus(status);
    if (status == InventoryItemStatus::DOWNLOADED) {
        // Other statuses leave the bar as it is.
        setProgress(1);
    }
}

void InventoryListItem::draw(bool /*force*/) {
    if (width() < 1 || height() < 1) {
        return;
    }
    bar_->setWidth(cover_->width());
    bar_->setY(cover_->height() + kBarOffset);
    // On a cover 200 wide the caption gets 180: a text of 240 is scaled by 0.75, and one of 120 by
    // 1.5.
    caption_->setScale(cover_->width() * kCaptionWidth / caption_->textWidth());
    caption_->setY(bar_->y() + LoadBar::THICKNESS);
    // The height can grow here but not shrink.
    size_.setHeight(std::max(height(), caption_->y() + caption_->height()));

    drawing().clear();
    drawing().fillRect({{0, 0}, size_}, Qt::transparent);
}

void InventoryListItem::onTap() {
    // Asked at each tap, so the cells need no notice when the mode changes.
    if (InventoryViewModel::deleteMode()) {
        toggleSelect();
    } else {
        link_->open();
    }
}

}  // namespace oblanto
