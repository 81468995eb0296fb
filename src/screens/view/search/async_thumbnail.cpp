/*
 * Holds a page's picture chain unstarted until the first setVisible(true), then releases it with
 * the page's key. The picture that arrives is added, fitted by draw and faded in; a failure is
 * only logged.
 */
#include "screens/view/search/async_thumbnail.h"

#include <algorithm>
#include <utility>

#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"
#include "platform/tween/tween.h"
#include "toolkit/components/layout/limit.h"

namespace oblanto {
namespace {

constexpr Duration kFadeIn = 250ms;

}  // namespace

AsyncThumbnail::AsyncThumbnail(int pageIndex, PictureChain load, int height)
    : pageIndex_(pageIndex), load_(std::move(load)), size_(0, height) {
    Component::setVisible(false);
}

void AsyncThumbnail::setVisible(bool visible) {
    Component::setVisible(visible);
    if (!visible || !load_) {
        return;
    }
    // The chain is taken out before it runs, so hiding and showing again neither loads twice nor
    // retries after a failure.
    std::exchange(load_, std::nullopt)
        ->release(pageIndex_)
        .promise()
        .fullfills(whileAlive([this](const std::shared_ptr<Bitmap>& picture) { show(picture); }))
        .fails(whileAlive([this] {
            Logger::log(this, StringUtils::format("Failed to load thumbnail: {0}", pageIndex_),
                        Logger::levels.warning);
        }));
}

void AsyncThumbnail::draw(bool /*force*/) {
    size_ = {width(), height()};
    pending().reset();
    paintSizeRectangle(*this, size_);
    if (picture_) {
        const QSize natural = picture_->image().size();
        // The smaller ratio wins, so nothing is cut off: a 100 by 200 picture in a 60 by 100 area
        // is scaled by 0.5, becomes 50 wide and starts at x 5.
        picture_->setScale(std::min(size_.width() / natural.width(), size_.height() / natural.height()));
        picture_->setX(halved(size_.width() - picture_->width()));
    }
}

void AsyncThumbnail::show(std::shared_ptr<Bitmap> picture) {
    picture_ = addChild(std::move(picture));
    picture_->setSmoothing(true);
    draw();
    Tween::fade(picture_, 0, 1, kFadeIn, Easing::SineIn)->play();
}

}  // namespace oblanto
