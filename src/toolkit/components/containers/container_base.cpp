/*
 * Runs the draw pass that containers fill in through layOut() and finishDraw(). Changes collect in
 * pending(), and requestRender() passes the wish for a draw to the synchronizer; without one, a
 * change waits until someone calls draw(). Limits are stored in their own units and turned into
 * pixels at each use.
 */
#include "toolkit/components/containers/container_base.h"

#include <utility>

#include "foundation/utils/trace_utils.h"

namespace oblanto {

ContainerBase::ContainerBase(TaggedSize taggedSize) : Component(taggedSize) {
    container_->setTouchEnabled(false);
    addChild(container_);
}

void ContainerBase::draw(bool /*force*/) {
    TraceUtils& traces = TraceUtils::current();
    if (traces.getDescFor(*this)) {
        traces.traceFor(*this, "draw start: " + describeWork());
    }
    if (!pending().invalidated()) {
        traces.traceFor(*this, "draw aborted");
        return;
    }
    takeRequestedSize();
    if (pending().hasChildren()) {
        dropOldChildren();
    }
    layOut();
    // This follows layOut(), which reads pending(), and precedes the signal, so that a size set by
    // a listener stays pending for the next draw instead of being wiped.
    pending().reset();
    if (synchronizer_) {
        synchronizer_->reset();
    }
    postRender_.dispatch(drawing(), *this);
    finishDraw();
    traces.traceFor(*this, "draw end");
}

void ContainerBase::setSynchronizer(std::shared_ptr<RenderSynchronizer> synchronizer) {
    removeChild(std::exchange(synchronizer_, std::move(synchronizer)));
    if (synchronizer_) {
        addChild(synchronizer_);
    }
}

void ContainerBase::dispose() {
    Component::dispose();
    removeChildren();
    container_->removeChildren();
    postRender_.removeAll();
    disposeIfPossible(std::exchange(synchronizer_, nullptr).get());
}

void ContainerBase::requestRender() {
    if (synchronizer_) {
        synchronizer_->invalidate();
    }
}

void ContainerBase::setLimit(Length& limit, Length value, Qt::Orientation axis) {
    if (pixelsOf(limit, axis) != pixelsOf(value, axis)) {
        limit = value;
        requestRender();
    }
}

// With limits of 50 and 200 pixels, 30 becomes 50 and 260 becomes 200.
int ContainerBase::limited(int pixels, const Limits& limits, Qt::Orientation axis) const {
    return limit(pixels, pixelsOf(limits.min, axis), pixelsOf(limits.max, axis));
}

int ContainerBase::pixelsOf(Length limit, Qt::Orientation axis) const {
    // The marker for no maximum must not be scaled, or it would turn into an ordinary limit.
    if (limit == kNoMaximum) {
        return kNoMaximum;
    }
    const Units& units = pending().units();
    return axis == Qt::Horizontal ? units.hTransform(limit) : units.vTransform(limit);
}

}  // namespace oblanto
