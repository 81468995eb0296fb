#include "reader/motion/page_container.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/touch_input.h"
#include "platform/runtime/frame_loop.h"
#include "reader/reader.h"

namespace oblanto {
namespace {

/// In pixels per frame.
constexpr double kStopSpeed = 1;
constexpr int kWindowChecksPerViewport = 16;

}  // namespace

PageContainer::PageContainer(Reader& reader) : reader_(reader) {
    touchBegin().add(lifetime_, [this](TouchEvent& event) { onTouchBegin(event); });
    // Not the stage's touch events: a link keeps the end of its tap from those.
    TouchInput::current().moved().add(lifetime_, [this](const Finger& finger) {
        if (finger_ && finger_->id == finger.id) {
            finger_->position = finger.position;
        }
    });
    // Only the finger that the drag follows ends it; one that joined it for a moment belongs to the pinch.
    TouchInput::current().released().add(lifetime_, [this](const Finger& finger) {
        if (finger_ && finger_->id == finger.id) {
            onTouchEnd();
        }
    });
}

void PageContainer::setMoving(bool moving) {
    moving_ = moving;
    reader_.movementChange(moving);
}

bool PageContainer::backwardSwipe() const {
    return velocity_.latest().x() > ReaderSettings::swipeVelocity;
}

bool PageContainer::forwardSwipe() const {
    return velocity_.latest().x() < -ReaderSettings::swipeVelocity;
}

void PageContainer::dispose() {
    lifetime_.end();
    finger_.reset();
}

void PageContainer::onTouchBegin(const TouchEvent& event) {
    if (zoom().touchesCount() > 1) {
        return;
    }
    finger_ = {.id = event.touchId, .position = event.stagePosition, .sampledAt = event.stagePosition};
    velocity_.reset();
    virtualizedAt_ = static_cast<int>(x());
    zoom().setResolved(false);
    updateMovement();
    if (!frames_.connected()) {
        frames_ = onTick(lifetime_, [this] { onEnterFrame(); });
    }
}

void PageContainer::onTouchEnd() {
    finger_.reset();
    velocity_.latest() = velocity_.mean();
}

void PageContainer::onEnterFrame() {
    if (tracking()) {
        updateVelocity();
        updateMovement();
    } else {
        if (!zoom().resolved()) {
            chooseTarget();
        }
        slowDown();
    }
    updateLocation();
    virtualize();
}

void PageContainer::updateVelocity() {
    QPointF step = finger_->position - std::exchange(finger_->sampledAt, finger_->position);
    // Scrolling down a page that fills the width must not rock it sideways.
    if (reader_.singleLandscape() && !zoom().zoomed()) {
        step = std::abs(step.x()) > std::abs(step.y()) ? QPointF(step.x(), 0) : QPointF(0, step.y());
    }
    velocity_.push(step);
}

void PageContainer::updateMovement() {
    if (moving_ == velocity_.atRest()) {
        setMoving(!moving_);
    }
}

void PageContainer::chooseTarget() {
    PageCell target;
    if (zoom().treatAsZoomed() || !(backwardSwipe() || forwardSwipe())) {
        target = reader_.getNearestItem();
    } else {
        target = backwardSwipe() ? reader_.getPrevItem() : reader_.getNextItem();
    }
    reader_.setItem(target);
    zoom().setItem(target);
}

void PageContainer::slowDown() {
    QPointF& velocity = velocity_.latest();
    velocity *= ReaderSettings::friction;
    // A zoomed page that is in line with the viewport pans on with its momentum.
    if (!zoom().zoomed() || frameOffset() != 0) {
        velocity.setX(-frameOffset() * ReaderSettings::easing);
    }
    if (std::hypot(velocity.x(), velocity.y()) < kStopSpeed) {
        stop();
    }
}

void PageContainer::stop() {
    // The last pixel, too: it would show an edge of the next page, and eat the momentum of a later pan.
    positionAtCurrentItem();
    velocity_.reset();
    // Even if it is false already, as after a finger that rested: the new page has not heard yet.
    setMoving(false);
    removeFrameHandler();
    zoom().setResolved(false);
    virtualizedAt_ = static_cast<int>(x());
    reader_.virtualize();
}

void PageContainer::updateLocation() {
    if (zoom().tracking() || zoom().zooming() || zoom().touchesCount() > 1) {
        velocity_.reset();
        return;
    }
    const QPointF velocity = velocity_.latest();
    if (zoom().zoomed()) {
        moveZoomed(velocity.x());
    } else {
        setX(x() + velocity.x());
    }
    if (zoom().zoomed() || reader_.singleLandscape()) {
        zoom().panVertically(velocity.y());
    }
}

void PageContainer::moveZoomed(double distance) {
    const double offset = frameOffset();
    const bool closesGap = distance > 0 ? offset < 0 : offset > 0;
    if (closesGap) {
        const double moved = distance > 0 ? std::min(distance, -offset) : std::max(distance, -offset);
        setFrameOffset(offset + moved);
        zoom().panHorizontally(distance - moved);
    } else {
        const double panned = zoom().panHorizontally(distance);
        setFrameOffset(offset + (distance - panned));
    }
}

void PageContainer::virtualize() {
    const int step = reader_.viewportSize().width() / kWindowChecksPerViewport;
    if (std::abs(virtualizedAt_ - x()) > step) {
        virtualizedAt_ = static_cast<int>(x());
        if (std::abs(velocity_.latest().x()) < ReaderSettings::virtVelocityThreshold) {
            reader_.virtualize();
        }
    }
}

ZoomContainer& PageContainer::zoom() const {
    return reader_.zoomContainer();
}

double PageContainer::frameOffset() const {
    return x() + zoom().x();
}

void PageContainer::setFrameOffset(double offset) {
    setX(offset - zoom().x());
}

}  // namespace oblanto
