#include "screens/view/components/cover/publication_cover_image.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/app/app_config.h"
#include "core/model/inventory/inventory_item.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

// Both are shares of the cover's width.
constexpr double kBadgeSize = 0.4;
constexpr double kShadowDistance = 0.05;

/// The covers that have left the view and still have their bitmaps, in the order in which they left.
struct HiddenCovers {
    /// About a screenful.
    static constexpr std::size_t kMost = 16;

    std::deque<std::weak_ptr<PublicationCoverImage>> covers;
};

int badgeOf(const QString& status) {
    if (status == InventoryItemStatus::AVAILABLE) {
        return CornerStatus::DOWNLOADABLE;
    }
    if (status == InventoryItemStatus::UPDATED) {
        return CornerStatus::UPDATEABLE;
    }
    if (status == PublicationCoverImage::kDownloading) {
        return CornerStatus::DOWNLOADING;
    }
    return status == InventoryItemStatus::DOWNLOADED ? CornerStatus::NONE : 0;
}

/// A picture fits inside the cover's box, and casts a shadow that grows with it.
AsyncCoverBitmap::Fit fitInto(QSizeF box, QSizeF picture) {
    const double scale = std::min(box.width() / picture.width(), box.height() / picture.height());
    const double shadow = picture.width() * scale * kShadowDistance;
    return {.scale = scale,
            .filters = {DropShadowFilter{
                .distance = shadow, .alpha = 0.2, .blurX = shadow / 2, .blurY = shadow / 2}}};
}

}  // namespace

PublicationCoverImage::PublicationCoverImage(const QString& key, PublicationCoverType type,
                                             const QString& status, double height, Loading loading)
    : picture_(std::make_shared<AsyncCoverBitmap>(key, type)) {
    PublicationCoverImage::setHeight(height);
    addChild(layer_)->setCacheAsBitmap(true);
    layer_->addChild(picture_);
    layer_->addChild(badge_);
    setStatus(status);

    picture_->complete().add(lifetime_, [this] {
        if (!std::exchange(loaded_, true)) {
            loadedSignal_.dispatch();
        }
        draw();
    });
    if (loading == Loading::AtOnce) {
        picture_->startLoadPromise();
    }
}

void PublicationCoverImage::setWidth(double width) {
    resize({width, width / AppConfig::current().pageDimensionRatio});
}

void PublicationCoverImage::setHeight(double height) {
    resize({height * AppConfig::current().pageDimensionRatio, height});
}

void PublicationCoverImage::resize(QSizeF size) {
    size_ = size;
    picture_->setFitting([size](QSizeF picture) { return fitInto(size, picture); });
}

void PublicationCoverImage::setVisible(bool visible) {
    if (visible && !picture_->hasPicture()) {
        picture_->startLoadPromise();
    }
    if (visible == this->visible()) {
        return;
    }
    Sprite::setVisible(visible);

    auto& hidden = runLocal<HiddenCovers>().covers;
    std::erase_if(hidden,
                  [this](const auto& cover) { return cover.expired() || cover.lock().get() == this; });
    if (!visible) {
        hidden.push_back(sharedOf(this));
    }
    if (hidden.size() > HiddenCovers::kMost) {
        hidden.front().lock()->freeBitmaps();
        hidden.pop_front();
    }
}

void PublicationCoverImage::freeBitmaps() {
    picture_->unload();
    freeCachedBitmaps();
}

void PublicationCoverImage::setStatus(const QString& status) {
    status_ = status;
    badge_->setStatus(badgeOf(status));
}

void PublicationCoverImage::showDownload(bool done) {
    setStatus(done ? InventoryItemStatus::DOWNLOADED : kDownloading);
}

void PublicationCoverImage::addLoadedListener(Lifetime& lifetime, std::function<void()> listener) {
    loadedSignal_.add(lifetime, std::move(listener));
}

void PublicationCoverImage::draw() {
    if (!(width() >= 1 && height() >= 1)) {
        return;
    }
    if (picture_->hasPicture()) {
        picture_->fit();
        // The box that the picture is fitted into stays as it was set. Fitted again into the width that it
        // gave, a picture could come out a unit in the last place smaller, and lose the layer that its
        // decoding made for the first fit.
        size_.setWidth(picture_->width());
    }
    badge_->setScale(width() * kBadgeSize / badge_->bounds().width());
    badge_->setX(width() - badge_->width());

    const double shadow = picture_->width() * kShadowDistance;

    // All of the cover takes touches, and its shadow counts in the bounds of its cell. The room for it below
    // is there before the picture is, or a strip of covers that is centred in the height of its band would
    // move up at its next layout.
    drawing().clear();
    drawing().fillRect({0, 0, width() + shadow, height() + width() * kShadowDistance}, Qt::transparent);
}

void PublicationCoverImage::dispose() {
    lifetime_.end();
    picture_->dispose();
    layer_->removeChildren();
    removeChildren();
}

}  // namespace oblanto
