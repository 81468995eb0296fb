/*
 * Zooms and pans the current cells inside an inner layer that the strip carries along. While a
 * pinch goes on, its events only gather a factor and a pivot; each frame then applies them in a
 * fixed order: scale, margins, bounds. A double tap takes the same steps at once. The strip hands
 * over cells through setItem() and moves by whatever panHorizontally() could not use. Margins hold
 * for one zoom only, so they must be updated before the bounds are enforced.
 */
#include "reader/motion/zoom_container.h"

#include <QMarginsF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/utils/platform.h"
#include "platform/runtime/frame_loop.h"
#include "reader/reader.h"

namespace oblanto {
namespace {

QMarginsF marginsBetween(const QRectF& outer, const QRectF& inner) {
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

/// A page without an area has no rim to hide.
QRectF pictureBoundsIn(const PageListItem& cell, const DisplayObject& space) {
    const QRectF picture = cell.adapter().boundsIn(space);
    return picture.isEmpty() ? cell.boundsIn(space) : picture;
}

// Rounds down, so 12.9 gives 12 and a margin never cuts into the picture; a negative rim counts as
// 0.
Length wholePixels(double length) {
    return std::max(0, static_cast<int>(length));
}

/// The part of `distance` by which the span from `start` to `end` can move and still cover the window.
double limited(double distance, double start, double end, double window) {
    // With a window of 1000 and a span from -30 to 1100, a move of 50 is cut to 30 and one of -150
    // to -100.
    return distance > 0 ? std::min(distance, -start) : std::max(distance, window - end);
}

/// The move that makes that span cover the window again, its start first.
double correction(double start, double end, double window) {
    return start > 0 ? -start : std::max(0.0, window - end);
}

}  // namespace

ZoomContainer::ZoomContainer(PageContainer& pageContainer, Reader& reader)
    : pageContainer_(pageContainer), reader_(reader) {
    addChild(container_);
    setScrollRect(QRectF());
    zoomGesture_.began().add(lifetime_, [this] { beginPinch(); });
    zoomGesture_.changed().add(lifetime_, [this] {
        // Several events may arrive between two frames; 1.02 and then 1.03 make 1.0506, applied
        // once.
        scaleDelta_ *= zoomGesture_.scale();
        pivot_ = zoomGesture_.location();
    });
    zoomGesture_.ended().add(lifetime_, [this] { endPinch(); });
    doubleTapGesture_.recognized().add(lifetime_, [this] { onDoubleTap(); });
}

bool ZoomContainer::treatAsZoomed() const {
    return zoom() > ReaderSettings::treatAsZoomedAbove;
}

void ZoomContainer::setZooming(bool zooming) {
    zooming_ = zooming;
    reader_.zoomChange(zooming);
}

void ZoomContainer::setItem(const PageCell& cell) {
    if (!cell) {
        return;
    }
    if (cell->itemIndex() != index()) {
        // The old cells must go back while position() is still theirs, and the new ones are placed
        // after it has changed: cells at 2048 and 3072 in the strip end up at 0 and 1024 in the
        // layer.
        reset();
        held_ = {cell, reader_.rightItem()};
        setPosition(cell->position());
        for (const PageCell& each : held_.all()) {
            container_->addChild(each)->setPosition(each->position() - position());
        }
        resize();
        updateMargins();
    }
    resolved_ = true;
}

void ZoomContainer::reset() {
    for (const PageCell& cell : std::exchange(held_, {}).all()) {
        cell->setPosition(cell->position() + position());
        pageContainer_.addChildAt(cell, 0);
    }
    container_->drawing().clear();
    container_->setTransform({});
    // What is left of a pinch on the old page must not carry over to the next.
    working_ = {};
    scaleVelocity_.reset();
}

void ZoomContainer::resize() {
    // The old fill would count in bounds() and keep the surface from shrinking.
    container_->drawing().clear();
    container_->drawing().fillRect({{0, 0}, container_->bounds().size()}, Qt::transparent);
    window_ = reader_.viewportSize();
    setScrollRect(QRectF({0, 0}, window_));
}

// With the left edge at -30, a distance of 50 pans 30 and leaves 20 for the strip.
double ZoomContainer::panHorizontally(double distance) {
    const QRectF area = pannableArea();
    // Margins are whole pixels, so the page may be a fraction beyond its edge; that is nothing to hand back.
    const double panned = std::clamp(limited(distance, area.left(), area.right(), window_.width()),
                                     std::min(distance, 0.0), std::max(distance, 0.0));
    container_->setX(container_->x() + panned);
    return panned;
}

// What the edge refuses is dropped here, since the strip only moves sideways.
void ZoomContainer::panVertically(double distance) {
    const QRectF area = pannableArea();
    container_->setY(container_->y() + limited(distance, area.top(), area.bottom(), window_.height()));
}

void ZoomContainer::dispose() {
    lifetime_.end();
    zoomGesture_.dispose();
    doubleTapGesture_.dispose();
    container_->removeChildren();
    held_ = {};
}

void ZoomContainer::beginPinch() {
    setZooming(true);
    tracking_ = true;
    scaleDelta_ = 1;
    scaleVelocity_.reset();
    // Panning and the bounds may have moved the layer since the last pinch, so this one starts
    // from its real place.
    working_ = {zoom(), container_->position()};
    // Inertia may still be running; a second handler would scale twice in a frame.
    if (!frames_.connected()) {
        frames_ = onTick(lifetime_, [this] { onEnterFrame(); });
    }
}

void ZoomContainer::endPinch() {
    tracking_ = false;
    scaleVelocity_.latest() = scaleVelocity_.mean();
}

void ZoomContainer::onEnterFrame() {
    const double gathered = std::exchange(scaleDelta_, 1);
    if (tracking_) {
        scaleVelocity_.push(std::abs(gathered - 1) < ReaderSettings::minRecognizedScaleVelocity ? 1
                                                                                                : gathered);
    } else {
        slowDown();
    }
    scale(scaleVelocity_.latest());
    updateMargins();
    enforceBoundaries();
    if (!tracking_ && !zoomed()) {
        relocate();
    }
}

void ZoomContainer::slowDown() {
    double& factor = scaleVelocity_.latest();
    // Takes a fixed share off the distance to 1: with a share of 0.2, a factor of 1.10 becomes
    // 1.08 and then 1.064.
    factor += (1 - factor) * ReaderSettings::zoomFriction;
    if (std::abs(factor - 1) <= ReaderSettings::minScaleDiff) {
        scaleVelocity_.reset();
        setZooming(false);
        frames_.disconnect();
    }
}

void ZoomContainer::onDoubleTap() {
    working_ = {zoom(), container_->position()};
    pivot_ = doubleTapGesture_.location();
    setZooming(true);
    if (zoomed()) {
        scale(0);
    } else {
        const bool phone = Platform::getDeviceType() == Platform::PHONE;
        scale(phone ? ReaderSettings::doubleTapZoomPhone : ReaderSettings::doubleTapZoomTablet);
    }
    // As after a frame of a pinch: the margins of the old zoom would fence off part of the page in the new
    // one, or let more of its rim into view than the unzoomed page shows.
    updateMargins();
    enforceBoundaries();
    if (!zoomed()) {
        relocate();
    }
    setZooming(false);
}

void ZoomContainer::scale(double factor) {
    double wanted = zoom() * factor;
    if (wanted > ReaderSettings::maxZoom) {
        return;
    }
    if (wanted < ReaderSettings::minZoom) {
        wanted = ReaderSettings::minZoom;
        // Inertia goes on from the factor that really applied: from a zoom of 1.05 to a minimum of
        // 1, that is about 0.952.
        scaleVelocity_.latest() = wanted / zoom();
    }
    // Read before the scale changes. A point p shows at pan + zoom * p, so zooming from 1 to 2
    // about p = 100 moves the pan by -100 and leaves the point where it was.
    const QPointF underPivot = container_->globalToLocal(pivot_);
    working_ = {wanted, working_.pan + underPivot * (working_.zoom - wanted)};
    container_->setScale(working_.zoom);
    container_->setPosition(working_.pan);
}

void ZoomContainer::relocate() {
    // A single page in landscape can be scrolled down even when unzoomed, so its y stays.
    container_->setPosition({0, reader_.singleLandscape() ? container_->y() : 0});
}

void ZoomContainer::updateMargins() {
    QRectF cells;
    QRectF pictures;
    for (const PageCell& cell : held_.all()) {
        cells |= cell->boundsIn(*this);
        pictures |= pictureBoundsIn(*cell, *this);
    }
    const QMarginsF rim = marginsBetween(cells, pictures);
    margins_ = LayoutDefinition::all(0);
    // Cells from -200 to 1300 with pictures from -100 to 1240 give margins of 100 and 60 if the
    // window is 1000 wide.
    if (pictures.width() > window_.width()) {
        margins_.setLeft(wholePixels(rim.left())).setRight(wholePixels(rim.right()));
    }
    // With no cells held the height is 0, so held_.main is not read.
    if (cells.height() > window_.height()) {
        // Above and below, the rim of the unzoomed page may stay in view.
        const PageListItem& main = *held_.main;
        // A rim of 20 that a zoom of 2 has made 40 grows by 20, and only that much is fenced off.
        const QMarginsF growth = rim - marginsBetween(main.bounds(), pictureBoundsIn(main, main));
        margins_.setTop(wholePixels(growth.top())).setBottom(wholePixels(growth.bottom()));
    }
}

void ZoomContainer::enforceBoundaries() {
    const QRectF area = pannableArea();
    container_->setPosition(container_->position() +
                            QPointF(correction(area.left(), area.right(), window_.width()),
                                    correction(area.top(), area.bottom(), window_.height())));
}

QRectF ZoomContainer::pannableArea() const {
    return container_->boundsInParent().adjusted(margins_.leftValue(), margins_.topValue(),
                                                 -margins_.rightValue(), -margins_.bottomValue());
}

}  // namespace oblanto
