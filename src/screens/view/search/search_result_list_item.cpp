#include "screens/view/search/search_result_list_item.h"

#include "core/model/inventory/inventory_item.h"
#include "screens/view/components/cover/loading_layer.h"
#include "screens/view/components/tap_watcher.h"
#include "toolkit/components/layout/limit.h"

namespace oblanto {
namespace {

/// In pixels, under the cover and under the caption.
constexpr int kGap = 10;

}  // namespace

SearchResultListItem::SearchResultListItem(const SearchResultItem& hit,
                                           std::shared_ptr<PublicationCoverImage> cover,
                                           std::shared_ptr<Signal<>> refresh,
                                           std::shared_ptr<RequestPublicationSignal> requestPublicationSignal)
    : HitCell(hit,
              {.boxAlpha = 0.6, .padding = 4_mm, .gap = kGap, .fadeIn = 200ms, .easing = Easing::Linear}),
      link_(std::make_shared<DownloadLink>(RequestPublicationArgs{hit.key, hit.pageIndex}, std::move(refresh),
                                           std::move(requestPublicationSignal))),
      cover_(std::move(cover)) {
    imageColumn_->addChild(cover_);
    imageColumn_->addChild(loadBar_);
    addChild(imageColumn_)->setVisible(false);
    cover_->addLoadedListener(lifetime_, [this] { placeCover(); });

    loadBar_->setProgress(hit.status == InventoryItemStatus::DOWNLOADED ? 1 : 0);
    watchTaps(*this, lifetime_, kListCellTap, [this] { link_->open(); });
    link_->follow(lifetime_, [this](double fraction, bool done) {
        loadBar_->setProgress(done ? 1 : fraction);
        cover_->showDownload(done);
    });
}

void SearchResultListItem::dispose() {
    HitCell::dispose();
    cover_->dispose();
}

double SearchResultListItem::placePicture(QPointF corner, double columnWidth) {
    imageColumn_->setPosition(corner);
    columnWidth_ = columnWidth;
    placeCover();
    return loadBar_->y() + LoadBar::THICKNESS / 2;
}

void SearchResultListItem::placeCover() {
    cover_->setHeight(kPictureHeight);
    if (cover_->width() > columnWidth_) {
        cover_->setWidth(columnWidth_);
    }
    cover_->draw();
    cover_->setX(halved(columnWidth_ - cover_->width()));
    loadBar_->setWidth(cover_->width());
    loadBar_->setPosition({cover_->x(), cover_->height() + kGap + LoadBar::THICKNESS / 2});

    imageColumn_->setVisible(cover_->loaded());
    removeChild(std::exchange(loadingLayer_, nullptr));
    if (!cover_->loaded()) {
        loadingLayer_ = addChild(loadingLayerOf({cover_->width(), cover_->height()}, LabelFormat::boxed()));
        loadingLayer_->setPosition(imageColumn_->position() + cover_->position());
    }
}

}  // namespace oblanto
