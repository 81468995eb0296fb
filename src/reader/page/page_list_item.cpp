/*
 * Takes one cell of the strip from blank to preview to reading picture and back. Sizes, modes and
 * arriving pictures are recorded in pending_, and draw applies them in a fixed order. state_ tells
 * which load is under way; load hands a picture on only while that state holds, so unload cuts off
 * late arrivals by changing it. Whether the reading picture is wanted depends on current_ and on
 * the context's reading mode.
 */
#include "reader/page/page_list_item.h"

#include <algorithm>
#include <utility>

#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"
#include "platform/display/geometry.h"
#include "reader/reader_settings.h"
#include "toolkit/components/layout/limit.h"

namespace oblanto {
namespace {

constexpr int kInitialFrames = 5;

}  // namespace

// The initializer of adapter_ reads naturalSize_, so naturalSize_ must stay declared before it. A
// page of 0 by 800 counts as empty and gets an adapter of 0 by 0.
PageListItem::PageListItem(int itemIndex, int pageIndex, int itemWidth, int itemHeight, IPageContext& context)
    : itemIndex_(itemIndex),
      pageIndex_(pageIndex),
      naturalSize_(itemWidth, itemHeight),
      context_(context),
      adapter_(naturalSize_.isEmpty() ? std::make_shared<ImageAdapter>(0, 0)
                                      : std::make_shared<ImageAdapter>(itemWidth, itemHeight)),
      synchronizer_(*this, kInitialFrames) {
    addChild(adapter_);
    linkLayer_->setTarget(adapter_);
    Sprite::setVisible(false);
}

bool PageListItem::isRegular() const {
    return pageIndex_ != ReaderSettings::flyLeafIndex && pageIndex_ != ReaderSettings::endPaperIndex;
}

double PageListItem::width() const {
    return pending_.hasWidth() ? pending_.width() : cellSize_.width();
}

double PageListItem::height() const {
    return pending_.hasHeight() ? pending_.height() : Sprite::height();
}

// The preview has to be asked for before current_ is cleared, because preparePreviewMode ignores a
// cell that is not current.
void PageListItem::setCurrent(bool current) {
    // A jump leaves a page without any movement, and it would otherwise keep showing its reading picture.
    if (!current) {
        preparePreviewMode();
    }
    current_ = newlyCurrent_ = current;
}

// Only a cell in preload starts a load, so repeating true changes nothing. After a failed load the
// cell must be hidden, which returns it to preload, before it can try again.
void PageListItem::setVisible(bool visible) {
    if (!visible) {
        unload();
    } else if (state_ == PageState::preload && isRegular() && !naturalSize_.isEmpty()) {
        state_ = PageState::loadingPreview;
        // Until its first fit the cell does not know at what size its page will be shown.
        previewAwaitsFit_ = cellSize_.isEmpty();
        if (!previewAwaitsFit_) {
            loadPreview();
        }
    }
}

void PageListItem::movementChange(bool moving) {
    if (moving) {
        preparePreviewMode();
    } else {
        prepareReadingMode();
    }
}

// Both flags are read first because applyReaderMode clears the mode in the record. Pictures
// precede the adapter mode, so a reading picture that has just arrived can be shown in the same
// draw. The check for an empty page keeps refit from dividing by zero.
void PageListItem::draw(bool /*force*/) {
    const bool resized = pending_.hasWidth() || pending_.hasHeight();
    const bool newMode = pending_.readerMode() != ReaderMode::NONE;
    if (resized) {
        applySize();
    }
    if (newMode) {
        applyReaderMode();
    }
    applyPictures();
    applyAdapterMode();
    if ((resized || newMode) && !naturalSize_.isEmpty()) {
        refit();
    }
    pending_.reset();
    synchronizer_.reset(false);
}

void PageListItem::dispose() {
    state_ = PageState::disposed;
    current_ = false;
    lifetime_.end();
    synchronizer_.dispose();
    pending_.dispose();
    pending_.reset();
    adapter_->dispose();
    linkLayer_->dispose();
    removeChildren();
    Sprite::setVisible(false);
}

QString PageListItem::toString() const {
    return StringUtils::format("{ {0} pageIndex={1}, itemIndex={2} }", qualifiedClassName(typeid(*this)),
                               pageIndex_, itemIndex_);
}

// The state is set before the chain is released, so the callback finds it in place however soon it
// comes. A picture arriving while the cell is unloaded finds preload instead and is dropped.
void PageListItem::load(PictureChain chain, PageState loading,
                        void (PageListItem::*arrived)(const Picture&)) {
    state_ = loading;
    chain.release(pageIndex_)
        .promise()
        .fullfills(whileAlive([this, loading, arrived](const Picture& picture) {
            if (state_ == loading) {
                std::invoke(arrived, this, picture);
            }
        }))
        .fails(whileAlive([this] {
            Logger::log(this, "Failed to load page: " + QString::number(pageIndex_), Logger::levels.warning);
        }));
}

// Measures the adapter, so refit must have scaled it first.
void PageListItem::loadPreview() {
    const QSize shownSize = pixelSizeOf({adapter_->width(), adapter_->height()});
    load(context_.loadPreviewInvocation(shownSize), PageState::loadingPreview, &PageListItem::previewArrived);
}

void PageListItem::previewArrived(const Picture& picture) {
    state_ = PageState::previewLoaded;
    pending_.setPreviewImage(picture);
}

void PageListItem::mainImageArrived(const Picture& picture) {
    state_ = PageState::readingLoaded;
    pending_.setMainImage(picture);
}

void PageListItem::unload() {
    if (state_ == PageState::preload || state_ == PageState::disposed) {
        return;
    }
    state_ = PageState::preload;
    previewAwaitsFit_ = false;
    adapter_->reset();
    // A picture left in the record would be put back into the adapter by the next draw, which
    // would also show the cell again.
    pending_.setPreviewImage(nullptr);
    pending_.setMainImage(nullptr);
    pending_.reset();
    synchronizer_.reset(true);
    Sprite::setVisible(false);
}

void PageListItem::preparePreviewMode() {
    if (current_) {
        scheduleAdapterMode(ImageAdapterMode::preview, ReaderSettings::changeToPreviewMode);
    }
}

// The first stop after becoming current gets the long delay, later ones the ordinary delay. The
// flag is dropped even when reading mode is off.
void PageListItem::prepareReadingMode() {
    if (readingMode()) {
        scheduleAdapterMode(ImageAdapterMode::reading, newlyCurrent_ ? ReaderSettings::longDelayToReadingMode
                                                                     : ReaderSettings::delayToReadingMode);
    }
    newlyCurrent_ = false;
}

void PageListItem::scheduleAdapterMode(ImageAdapterMode mode, int frames) {
    synchronizer_.setNumFrames(frames);
    pending_.setAdapterMode(mode);
    // The same mode may have been waiting since an earlier count ran out.
    pending_.invalidate();
}

void PageListItem::applySize() {
    cellSize_ = {width(), pending_.hasHeight() ? pending_.height() : cellSize_.height()};
    drawing().clear();
    drawing().fillRect({{0, 0}, cellSize_}, Qt::transparent);
}

void PageListItem::applyReaderMode() {
    mode_ = pending_.readerMode();
    pending_.setReaderMode(ReaderMode::NONE);
    if (readingMode()) {
        prepareReadingMode();
    } else {
        preparePreviewMode();
    }
}

void PageListItem::applyPictures() {
    if (pending_.previewImage()) {
        adapter_->setPreviewImage(pending_.previewImage());
        // Not through the record, where a wish for the reading picture may be waiting for this preview.
        adapter_->setMode(ImageAdapterMode::preview);
        pending_.setPreviewImage(nullptr);
        Sprite::setVisible(true);
    }
    if (pending_.mainImage()) {
        adapter_->setMainImage(pending_.mainImage());
        pending_.setMainImage(nullptr);
    }
}

// A preview is applied at once. The reading picture also needs reading mode, a finished count and
// a loaded image. If only the image is missing, its load starts from previewLoaded alone, so a
// load already under way is not started twice.
void PageListItem::applyAdapterMode() {
    const ImageAdapterMode wanted = pending_.adapterMode();
    const bool readingIsDue = wanted == ImageAdapterMode::reading && readingMode() && synchronizer_.done();
    if (wanted == ImageAdapterMode::preview || (readingIsDue && adapter_->mainImage())) {
        adapter_->setMode(wanted);
        pending_.setAdapterMode(ImageAdapterMode::none);
    } else if (readingIsDue && state_ == PageState::previewLoaded) {
        load(context_.loadMainImageInvocation(), PageState::loadingReading, &PageListItem::mainImageArrived);
    }
}

// A page of 1000 by 1500 in a cell of 600 by 600 has a widthScale of 0.6, but its height allows
// only 0.4, so it becomes 400 by 600 with 100 free on each side. As a single page in landscape it
// takes 0.6, becomes 600 by 900 and runs on below the cell.
void PageListItem::refit() {
    const bool landscape = context_.orientation() == ReaderOrientation::LANDSCAPE;
    const bool fillsWidth = landscape && mode_ == ReaderMode::SINGLE;
    const double widthScale = cellSize_.width() / itemWidth();
    const double scale = fillsWidth ? widthScale : std::min(widthScale, cellSize_.height() / itemHeight());
    const QSizeF size = QSizeF(naturalSize_) * scale;

    QPointF corner(halved(cellSize_.width() - size.width()),
                   fillsWidth ? 0 : halved(cellSize_.height() - size.height()));
    // Facing pages meet at the spine: with 200 to spare, an even cell puts its page at x = 200 and
    // an odd one at x = 0.
    if (landscape && mode_ == ReaderMode::SPREAD) {
        const bool leftOfSpine = itemIndex_ % 2 == 0;
        corner.setX(leftOfSpine ? cellSize_.width() - size.width() : 0);
    }
    adapter_->setScale(scale);
    adapter_->setPosition(corner);

    if (!links().empty()) {
        addChild(linkLayer_);
        linkLayer_->setPosition(corner);
        linkLayer_->setWidth(size.width());
        linkLayer_->setHeight(size.height());
        linkLayer_->drawLinks();
    }
    // Exchanging the flag starts the waiting load once, not on every fit.
    if (std::exchange(previewAwaitsFit_, false)) {
        loadPreview();
    }
}

}  // namespace oblanto
