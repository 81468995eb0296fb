/*
 * Keeps two stacked pictures stretched to the page's size and decides which of them shows. Both
 * setters go through replace(), which hides the newcomer, so a call to setMode() has to follow
 * before it can be seen.
 */
#include "reader/page/image_adapter.h"

#include <utility>

#include "foundation/utils/string_utils.h"
#include "platform/display/stage.h"

namespace oblanto {

QString nameOf(ImageAdapterMode mode) {
    switch (mode) {
        case ImageAdapterMode::none: return "none";
        case ImageAdapterMode::preload: return "preload";
        case ImageAdapterMode::preview: return "preview";
        case ImageAdapterMode::reading: return "reading";
    }
    return {};
}

QString toString(ImageAdapterMode mode) {
    return StringUtils::format("{ {0} value={1} }", qualifiedClassName(typeid(mode)), nameOf(mode));
}

ImageAdapter::ImageAdapter(int width, int height) : naturalSize_(width, height) {
    drawing().fillRect({{0, 0}, naturalSize_}, Qt::transparent);
    setTouchChildren(false);
}

void ImageAdapter::setPreviewImage(std::shared_ptr<Bitmap> picture) {
    if (picture) {
        picture->setPixelSnapping(PixelSnapping::Always);
    }
    replace(previewImage_, std::move(picture), 0);
}

void ImageAdapter::setMainImage(std::shared_ptr<Bitmap> picture) {
    replace(mainImage_, std::move(picture), numChildren());
}

void ImageAdapter::setMode(ImageAdapterMode mode) {
    // A refused `reading` leaves the mode and both pictures as they were, and is not remembered:
    // it must be asked for again once the page is on screen.
    const bool reading = mode == ImageAdapterMode::reading && withinView();
    if (!reading && mode != ImageAdapterMode::preview) {
        return;
    }
    mode_ = mode;
    // Reading does not hide the preview, which stays visible beneath the main picture and fills in
    // if there is none.
    if (previewImage_ && !reading) {
        previewImage_->setVisible(true);
    }
    if (mainImage_) {
        mainImage_->setVisible(reading);
    }
}

void ImageAdapter::reset() {
    setPreviewImage(nullptr);
    setMainImage(nullptr);
}

void ImageAdapter::replace(std::shared_ptr<Bitmap>& held, std::shared_ptr<Bitmap> picture, int depth) {
    // Setting the same picture again must not empty it, hence the comparison with the new one.
    if (const auto old = std::exchange(held, std::move(picture)); old && old != held) {
        removeChild(old);
        // Each picture is this page's alone, and emptying it frees its memory off the main thread.
        old->setImage({});
    }
    if (held) {
        // Print is hardly ever shown pixel for pixel, and its strokes break up unless they are smoothed.
        held->setSmoothing(true);
        // Pictures of any resolution end up in page units: one of 600 pixels on a page 1200 wide
        // is stretched to twice its width.
        held->setWidth(naturalSize_.width());
        held->setHeight(naturalSize_.height());
        held->setVisible(false);
        addChildAt(held, depth);
    }
}

bool ImageAdapter::withinView() const {
    // Merely touching the edge of the stage does not count as being in view.
    return stage() != nullptr && boundsIn(*stage()).intersects({{0, 0}, stage()->size()});
}

}  // namespace oblanto
