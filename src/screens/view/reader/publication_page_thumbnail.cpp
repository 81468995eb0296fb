/*
 * Shows the thumbnail of one page, and asks for its picture only when it is first made visible.
 * The state goes from preload through loading to loaded or failed, and returns to preload when a
 * shown thumbnail is hidden. Heights and pictures are gathered in pending_ and carried out
 * together in draw. A picture that has been drawn is kept, so showing the thumbnail again needs no
 * second load.
 */
#include "screens/view/reader/publication_page_thumbnail.h"

#include <utility>

#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"
#include "platform/tween/tween.h"
#include "screens/view/components/tap_watcher.h"
#include "screens/viewmodel/thumb_navigation_view_model.h"

namespace oblanto {
namespace {

constexpr QSizeF kBaseSize{149.5, 205};
constexpr double kPlaceholderAlpha = 0.3;
constexpr Duration kFadeIn = 100ms;

// Picks the largest size that is lower than the room: 400 is not above 410 but is above 307.5, so
// it gives 224.25 by 307.5. The base size is the least, even for a smaller room.
QSizeF sizeWithin(int room) {
    for (const double factor : {2.0, 1.5}) {
        if (room > kBaseSize.height() * factor) {
            return kBaseSize * factor;
        }
    }
    return kBaseSize;
}

}  // namespace

PublicationPageThumbnail::PublicationPageThumbnail(int index, int pageIndex,
                                                   std::weak_ptr<ThumbNavigationViewModel> context)
    : index_(index), pageIndex_(pageIndex), context_(std::move(context)) {
    watchTaps(*this, lifetime_, {.slack = 2.5_mm}, [this] { onTap(); });
    // Calls the base, because the override takes visibility as a request to load or unload.
    Sprite::setVisible(false);
}

void PublicationPageThumbnail::setHeight(double height) {
    if (height != this->height()) {
        pending_.height = static_cast<int>(height);
        synchronizer_.invalidate();
    }
}

void PublicationPageThumbnail::setVisible(bool visible) {
    // Only preload starts a load, so asking again while loading does nothing. Hiding acts only
    // once a picture has been shown, so a load under way runs on.
    if (visible && state_ == State::preload) {
        load();
    } else if (!visible && this->visible()) {
        unload();
    }
}

void PublicationPageThumbnail::draw(bool /*force*/) {
    // Empties pending_ before the work starts, so that a change is carried out once.
    const ChangeDefinition change = std::exchange(pending_, {});
    synchronizer_.reset(true);
    // The height comes before the image, because it sets the placeholderWidth_ that the image is
    // fitted to.
    if (change.height) {
        drawPlaceholder(*change.height);
    }
    if (change.image) {
        image_ = addChild(change.image);
        image_->setWidth(placeholderWidth_);
        // Takes over the scale that the width led to, which keeps the picture's proportions.
        image_->setScaleY(image_->scaleX());
        // The placeholder goes on holding the place, but would show as a band under a shorter picture.
        const QRectF place = drawing().bounds().value_or(QRectF());
        // The bounds have to be read before this, as clearing discards the shape.
        drawing().clear();
        drawing().fillRect(place, Qt::transparent);
        Sprite::setVisible(true);
        Tween::fade(sharedOf(this), 0, 1, kFadeIn)->play();
    }
}

void PublicationPageThumbnail::dispose() {
    // In this state, and hidden as below, the thumbnail ignores later calls of setVisible.
    state_ = State::disposed;
    lifetime_.end();
    synchronizer_.dispose();
    pending_ = {};
    removeChild(std::exchange(image_, nullptr));
    Sprite::setVisible(false);
}

QString PublicationPageThumbnail::toString() const {
    return StringUtils::format("{ {0} index={1}, image={2} }", qualifiedClassName(typeid(*this)), index_,
                               image_);
}

void PublicationPageThumbnail::onTap() {
    if (const auto context = context_.lock()) {
        // Keeps a second tap from asking for the same page again; load turns touch back on.
        setTouchEnabled(false);
        context->changePage(index_);
    }
}

void PublicationPageThumbnail::load() {
    setTouchEnabled(true);
    // The picture is still there after unload, and only has to be drawn and faded in again.
    if (image_) {
        loaded(image_);
    } else if (const auto context = context_.lock()) {
        state_ = State::loading;
        // The handlers that capture this are wrapped in whileAlive, as the thumbnail may be gone
        // when the load ends. The one that logs captures nothing and needs no wrapping.
        context->loadInvocation()
            .release(pageIndex_)
            .promise()
            .fullfills(whileAlive([this](const std::shared_ptr<Bitmap>& image) { loaded(image); }))
            .fails(whileAlive([this] { state_ = State::failed; }))
            .fails([] {
                Logger::log(typeid(PublicationPageThumbnail), "failed to load image", Logger::levels.warning);
            });
    }
}

void PublicationPageThumbnail::loaded(std::shared_ptr<Bitmap> image) {
    state_ = State::loaded;
    pending_.image = std::move(image);
    synchronizer_.invalidate();
}

void PublicationPageThumbnail::unload() {
    state_ = State::preload;
    // Drops what was not drawn yet, but leaves image_ for the next load.
    pending_ = {};
    synchronizer_.reset(true);
    Sprite::setVisible(false);
    setTouchEnabled(false);
}

void PublicationPageThumbnail::drawPlaceholder(int room) {
    const QSizeF size = sizeWithin(room);
    placeholderWidth_ = size.width();
    drawing().clear();
    drawing().fillRect({{0, 0}, size}, colorOf(0x000000, kPlaceholderAlpha));
}

QString nameOf(PublicationPageThumbnail::State state) {
    using enum PublicationPageThumbnail::State;
    switch (state) {
        case preload: return "preload";
        case loading: return "loading";
        case loaded: return "loaded";
        case failed: return "failed";
        case disposed: return "disposed";
    }
    // A value without a case above gives a null QString.
    return {};
}

QString toString(PublicationPageThumbnail::State state) {
    return StringUtils::format("{ {0} value={1} name={2} }", qualifiedClassName(typeid(state)),
                               static_cast<int>(state), nameOf(state));
}

}  // namespace oblanto
