/*
 * Scrolls by moving the holder behind a fixed scroll rectangle. A touch starts a drag, and from
 * then on runFrame() does the work once per tick: it takes a velocity from followPointer() while
 * the finger is down or from coast() afterwards, adds it to the position, and refreshes which
 * virtual children are visible. Two connections double as state: dragEnd_ is connected while a
 * finger drags, and frames_ while anything may still move. draw(), setIndex() and a touch start
 * the frames, and coast() ends them.
 */
#include "toolkit/components/containers/scroll_container.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/stage.h"
#include "platform/input/touch_input.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {

namespace {

/// The share of its velocity that a glide keeps from one frame to the next.
constexpr double FRICTION = 0.75;
/// The share of the remaining distance that a spring or a seek covers in one frame.
constexpr double EASING = 0.5;
/// In pixels per frame.
constexpr double kRestingVelocity = 1;
/// Visibility is worked out again after a move of more than this part of the viewport.
constexpr int kVisibilitySteps = 16;

/// What a rectangle covers of one axis.
struct Span {
    Span(const QRectF& rect, Qt::Orientation axis)
        : start(axis == Qt::Horizontal ? rect.x() : rect.y()),
          length(axis == Qt::Horizontal ? rect.width() : rect.height()) {}

    [[nodiscard]] double end() const { return start + length; }

    double start;
    double length;
};

// Returns a reference, so that callers can change one coordinate and leave the other.
double& along(QPointF& point, Qt::Orientation axis) {
    return axis == Qt::Horizontal ? point.rx() : point.ry();
}

constexpr std::array kAxes{Qt::Horizontal, Qt::Vertical};

}  // namespace

ScrollContainer::ScrollContainer(Qt::Orientations direction, std::shared_ptr<DisplayObject> item,
                                 const LayoutDefinition& layout,
                                 std::shared_ptr<RenderSynchronizer> synchronizer)
    : Container(TaggedSize::AlwaysNew, std::move(item), layout, std::move(synchronizer)),
      direction_(direction) {
    setScrollRect(QRectF());
    holder().touchBegin().add(lifetime_, [this](TouchEvent& event) {
        // The pointer that a drag follows is the primary finger's.
        if (event.primary) {
            beginDrag(event.stagePosition);
        }
    });
}

void ScrollContainer::draw(bool force) {
    Container::draw(force);
    // If nothing needs to move, the first frame finds no velocity and stops the ticking again.
    startFrames();
}

void ScrollContainer::setVirtualChildren(std::optional<DisplayObjects> children) {
    virtualChildren_ = children ? std::make_shared<const DisplayObjects>(*std::move(children)) : nullptr;
}

void ScrollContainer::setVirtualChildren(const DisplayObjects& children) {
    // Children are compared by pointer and in order, so a reordered list counts as new.
    if (!virtualChildren_ || *virtualChildren_ != children) {
        virtualChildren_ = std::make_shared<const DisplayObjects>(children);
    }
}

void ScrollContainer::setVirtualChildren(DisplayObjects&& children) {
    setVirtualChildren(std::optional(std::move(children)));
}

void ScrollContainer::virtualizeChild(DisplayObject& child) {
    child.setVisible(child.boundsIn(*this).intersects(bounds()));
}

void ScrollContainer::virtualizeChildren() {
    movedSinceVirtualizing_ = false;
    // A child that is shown may have the list replaced.
    if (const std::shared_ptr<const DisplayObjects> children = virtualChildren_) {
        for (const auto& child : *children) {
            virtualizeChild(*child);
        }
    }
}

void ScrollContainer::setIndex(int index) {
    // A negative index is ignored. One that is too large is stored as it is, and seek() cuts it to
    // the list's size at that frame.
    if (index >= 0 && isVirtualizing() && !virtualChildren_->empty()) {
        target_ = index;
        startFrames();
    }
}

void ScrollContainer::dispose() {
    virtualChildren_.reset();
    Container::dispose();
}

void ScrollContainer::expandToPendingSize() {
    Container::expandToPendingSize();
    // A negative pending size becomes 0. The scroll rectangle takes the same size, so what is
    // clipped and what shownSize() reports agree.
    viewport_ = QSize(pending().width(), pending().height()).expandedTo({0, 0});
    setScrollRect(QRectF({0, 0}, viewport_));
}

void ScrollContainer::beginDrag(QPointF pointer) {
    pointer_ = pointer;
    // A touch stops a running glide or seek. The old finger moves go too, or they would count in
    // the mean at release.
    velocity_ = {};
    fingerMoves_.reset();
    target_.reset();
    virtualizedAt_ = contentPosition();
    dragEnd_ = TouchInput::current().released().add(lifetime_, [this](const Finger& finger) {
        if (finger.primary) {
            endDrag();
        }
    });
    startFrames();
}

void ScrollContainer::endDrag() {
    // The mean of the last three frames starts the glide: moves of 12, 9 and 3 give 8, of which
    // the first frame of coasting keeps 6.
    velocity_ = fingerMoves_.mean();
    dragEnd_.disconnect();
}

void ScrollContainer::startFrames() {
    if (!frames_.connected()) {
        frames_ = onTick(lifetime_, [this] { runFrame(); });
    }
}

void ScrollContainer::runFrame() {
    const QPointF contentCorner = contentRect().topLeft();
    // Taken before coast(), because seek() and putBack() may move the holder directly, and such a
    // move must count as well.
    const QPointF before = contentPosition();
    if (dragEnd_.connected()) {
        followPointer();
    } else {
        coast();
    }
    // Velocity on an axis that does not scroll is dropped here.
    holder().setPosition(contentPosition() + QPointF(direction_.testFlag(Qt::Horizontal) ? velocity_.x() : 0,
                                                     direction_.testFlag(Qt::Vertical) ? velocity_.y() : 0));
    movedSinceVirtualizing_ |= contentPosition() != before;
    // coast() has just ended the motion. Its last small step is applied above, and the rest is
    // cleared so that the next start does not inherit it.
    if (!frames_.connected()) {
        velocity_ = {};
    }
    updateVisibility(contentCorner);
}

void ScrollContainer::followPointer() {
    const QPointF pointer = Stage::current().pointerPosition();
    // The exchange stores the new pointer and yields the old one, so the velocity is exactly this
    // frame's move and the content stays under the finger.
    velocity_ = pointer - std::exchange(pointer_, pointer);
    fingerMoves_.push(velocity_);
}

void ScrollContainer::coast() {
    velocity_ *= FRICTION;
    for (const Qt::Orientation axis : kAxes) {
        if (!direction_.testFlag(axis)) {
            continue;
        }
        if (Span(contentRect(), axis).length > Span(bounds(), axis).length) {
            // The spring comes second and overrides the seek, so a target near an end cannot pull
            // the content beyond it for good.
            seek(axis);
            springBack(axis);
        } else {
            putBack(axis);
        }
    }
    // A glide released at 8 falls to 6, 4.5 and so on, and ends in the eighth frame at about 0.8.
    // Velocity on both axes counts, even where only one scrolls.
    if (std::hypot(velocity_.x(), velocity_.y()) < kRestingVelocity) {
        target_.reset();
        frames_.disconnect();
    }
}

void ScrollContainer::seek(Qt::Orientation axis) {
    if (!target_ || !isVirtualizing() || virtualChildren_->empty()) {
        return;
    }
    // The list may have become shorter since setIndex(), so the index is checked against it in
    // each frame.
    const auto& child = (*virtualChildren_)[std::min<std::size_t>(*target_, virtualChildren_->size() - 1)];
    const Span target(child->boundsIn(*this), axis);
    const double extent = Span(bounds(), axis).length;
    // In a viewport 400 high, a child 100 high that starts at 350 belongs at 150. The distance is
    // -200, and this frame covers -100 of it.
    double distance = halved(axis == Qt::Horizontal ? extent : extent - target.length) - target.start;
    if (std::abs(target.start) > extent) {
        // A far target jumps to within one viewport of its place, and is eased in from there.
        const double rest = std::clamp(distance, -extent, extent);
        QPointF position = contentPosition();
        along(position, axis) += distance - rest;
        holder().setPosition(position);
        distance = rest;
    }
    along(velocity_, axis) = distance * EASING;
}

void ScrollContainer::springBack(Qt::Orientation axis) {
    const Span content(contentRect(), axis);
    const Span viewport(bounds(), axis);
    // Content pulled 40 past its start gets a velocity of -20, then -10, and so on. This replaces
    // the glide's velocity instead of adding to it.
    if (content.start > viewport.start) {
        along(velocity_, axis) = (viewport.start - content.start) * EASING;
    } else if (content.end() < viewport.end()) {
        along(velocity_, axis) = (viewport.end() - content.end()) * EASING;
    }
}

void ScrollContainer::putBack(Qt::Orientation axis) {
    QPointF position = contentPosition();
    along(position, axis) =
        static_cast<int>(Span(bounds(), axis).length - Span(contentRect(), axis).length) >> 2;
    holder().setPosition(position);
}

void ScrollContainer::updateVisibility(QPointF contentCorner) {
    const QPointF moved = contentCorner - virtualizedAt_;
    const int across = viewport_.width() / kVisibilitySteps;
    const int down = viewport_.height() / kVisibilitySteps;
    // A viewport of 320 by 480 allows moves of 20 across and 30 down before the children are
    // checked again, which spares a long list a full walk in each frame.
    const bool far = std::abs(moved.x()) > across || std::abs(moved.y()) > down;
    // A short move may have brought a hidden child into view, and it must not stay blank at rest.
    const bool cameToRest = !frames_.connected() && movedSinceVirtualizing_;
    if (far || cameToRest) {
        virtualizeChildren();
        virtualizedAt_ = contentPosition();
    }
}

QRectF ScrollContainer::contentRect() const {
    return holder().bounds().translated(contentPosition());
}

}  // namespace oblanto
