/*
 * Walks down the tree along the change flags that display objects set, and gathers in device
 * pixels where changed objects were last painted and where they lie now. The walk uses up those
 * flags and replaces the recorded extents, so a second collect with no change in between does not
 * return the same region again. Scroll rectangles narrow the clip on the way down.
 */
#include "platform/display/damage_tracker.h"

#include "platform/display/display_extras.h"
#include "platform/display/geometry.h"

namespace oblanto {

QRegion DamageTracker::collect(DisplayObject& root, QRect surface) {
    DamageTracker tracker;
    tracker.visit(root, {}, surface);
    return tracker.damage_;
}

QRegion DamageTracker::simplified(const QRegion& region) {
    constexpr int kMostPieces = 8;
    return region.rectCount() > kMostPieces ? region.boundingRect() : region;
}

void DamageTracker::visit(DisplayObject& object, const QTransform& parentToDevice, QRect clip) {
    if (!object.damaged_ && !object.damagedInside_) {
        return;
    }
    const bool shown = object.shown();
    const QRectF before = std::exchange(object.paintedExtent_, shown ? object.extent() : QRectF());
    // A filter spreads any change inside its object.
    if (std::exchange(object.damaged_, false) || !object.filters().empty()) {
        add(before, parentToDevice, clip);
        add(object.paintedExtent_, parentToDevice, clip);
        // That covers the children, which are visited only to bring their records up to date.
        clip = {};
    }
    // A hidden object keeps damagedInside_, since the exchange is not reached, so the changes
    // beneath it are still visited once it shows again.
    if (!shown || !std::exchange(object.damagedInside_, false)) {
        return;
    }
    const QTransform toDevice = object.toParent() * parentToDevice;
    if (const auto window = object.scrollRect()) {
        clip &= pixelsAround(toDevice.mapRect(*window));
    }
    add(std::exchange(object.vacated_, {}), toDevice, clip);
    for (const auto& child : object.children()) {
        visit(*child, toDevice, clip);
    }
}

void DamageTracker::add(const QRectF& rect, const QTransform& toDevice, QRect clip) {
    if (const QRect pixels = pixelsAround(toDevice.mapRect(rect)) & clip; !pixels.isEmpty()) {
        damage_ = simplified(damage_ + pixels);
    }
}

}  // namespace oblanto
