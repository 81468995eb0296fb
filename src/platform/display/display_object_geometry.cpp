// Where a DisplayObject is, how large it is, and what a touch hits.

#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "platform/display/display_extras.h"
#include "platform/display/display_object.h"
#include "platform/display/geometry.h"
#include "platform/display/sprite.h"

namespace oblanto {
namespace {

// Layouts cut sizes to whole pixels, so a width that was set to 300 must not read back as 299.99999999999994.
double withoutRoundingNoise(double length) {
    constexpr double kStepsPerPixel = 1e9;
    return std::round(length * kStepsPerPixel) / kStepsPerPixel;
}

// Qt's transforms take an offset within 1e-12 of 0 for none. Others they add as plain numbers do.
bool addsPlainly(double offset) {
    // An exact 0 passes because adding it changes nothing; 1e-13 is refused, since Qt would drop
    // it and a plain sum would not.
    return offset == 0 || !qFuzzyIsNull(offset);
}

bool addsPlainly(QPointF offset) {
    return addsPlainly(offset.x()) && addsPlainly(offset.y());
}

}  // namespace

// Most objects are only moved, and measuring them by their shift comes to the same as through a transform, at
// a fraction of its cost: layouts measure every child several times.
std::optional<QPointF> DisplayObject::shiftToParent() const {
    if (rotation() != 0 || scaleX() != 1 || scaleY() != 1) {
        return std::nullopt;
    }
    QPointF shift = position();
    if (!addsPlainly(shift)) {
        return std::nullopt;
    }
    if (const auto* window = extras_ && extras_->scrollRect ? &*extras_->scrollRect : nullptr) {
        if (!addsPlainly(window->topLeft())) {
            return std::nullopt;
        }
        shift += -window->topLeft();
    }
    // Two plain offsets can almost cancel: a position of 0.3 less a window at 0.1 + 0.2 leaves
    // about -6e-17, which has to go through the transform.
    return addsPlainly(shift) ? std::optional(shift) : std::nullopt;
}

QRectF DisplayObject::mapToParent(const QRectF& rect) const {
    const auto shift = shiftToParent();
    return shift ? rect.translated(*shift) : toParent().mapRect(rect);
}

void DisplayObject::setX(double x) {
    setPosition({x, y()});
}

void DisplayObject::setY(double y) {
    setPosition({x(), y});
}

void DisplayObject::setPosition(QPointF position) {
    place({position.x(), position.y(), scaleX(), scaleY(), rotation()});
}

void DisplayObject::setScaleX(double scale) {
    place({x(), y(), scale, scaleY(), rotation()});
}

void DisplayObject::setScaleY(double scale) {
    place({x(), y(), scaleX(), scale, rotation()});
}

void DisplayObject::setScale(double scale) {
    place({x(), y(), scale, scale, rotation()});
}

void DisplayObject::setRotation(double degrees) {
    place({x(), y(), scaleX(), scaleY(), degrees});
}

void DisplayObject::place(const Placement& placement) {
    // One NaN or infinity makes the whole sum non-finite, since opposite infinities add up to NaN.
    // Such a placement is dropped and the old one stays.
    const bool finite =
        std::isfinite(placement.x + placement.y + placement.scaleX + placement.scaleY + placement.rotation);
    if (!finite || placement == placement_) {
        return;
    }
    placement_ = placement;
    // `bounds_` is in the object's own coordinates, so a move leaves it valid and it is the
    // parent's that has to be measured again.
    if (parent_) {
        parent_->boundsChanged();
    }
    appearanceChanged();
}

QTransform DisplayObject::transform() const {
    if (rotation() == 0) {
        return {scaleX(), 0, 0, scaleY(), x(), y()};
    }
    // Qt puts each further call in front of what is there, so a point is scaled first, then
    // turned, then moved.
    return translationBy(position()).rotate(rotation()).scale(scaleX(), scaleY());
}

void DisplayObject::setTransform(const QTransform& transform) {
    // Without a turn the scales are taken as they are, signs included. The way below would read
    // m11 = -1, m22 = 1 as a turn by 180 degrees with a scaleY of -1.
    if (transform.m12() == 0 && transform.m21() == 0) {
        place({transform.dx(), transform.dy(), transform.m11(), transform.m22(), 0});
        return;
    }
    // A quarter turn with scales 2 and 3 has m12 = 2 and m21 = -3: the first row's length gives 2,
    // the determinant 6 / 2 gives 3, and atan2(2, 0) gives 90 degrees. A placement can't hold a
    // skew, so that is lost. A first row of zeros gives 0 / 0, and `place` ignores the NaN.
    const double scale = std::hypot(transform.m11(), transform.m12());
    place({transform.dx(), transform.dy(), scale, transform.determinant() / scale,
           qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()))});
}

QTransform DisplayObject::toParent() const {
    const auto& window = extrasOrDefault().scrollRect;
    // The left factor applies first: the window's top left corner goes to the object's origin
    // before the object is scaled, turned and moved.
    return window ? translationBy(-window->topLeft()) * transform() : transform();
}

QTransform DisplayObject::globalTransform() const {
    return parent_ ? toParent() * parent_->globalTransform() : toParent();
}

QPointF DisplayObject::localToGlobal(QPointF point) const {
    return globalTransform().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const {
    return globalTransform().inverted().map(point);
}

double DisplayObject::width() const {
    return withoutRoundingNoise(boundsInParent().width());
}

double DisplayObject::height() const {
    return withoutRoundingNoise(boundsInParent().height());
}

void DisplayObject::setWidth(double width) {
    // The natural size is without this object's own scale: 300 set to 150 gives a scale of 0.5.
    // Content without a width can't be scaled to one, so the scale stays as it is.
    if (const double natural = bounds().width(); natural > 0) {
        setScaleX(std::max(width, 0.0) / natural);
    }
}

void DisplayObject::setHeight(double height) {
    if (const double natural = bounds().height(); natural > 0) {
        setScaleY(std::max(height, 0.0) / natural);
    }
}

QRectF DisplayObject::bounds() const {
    return measure().value_or(QRectF());
}

QRectF DisplayObject::boundsInParent() const {
    return mapToParent(bounds());
}

QRectF DisplayObject::boundsIn(const DisplayObject& space) const {
    // Sums plain shifts for as long as the steps allow it. A step that fails isn't added, so the
    // second loop picks up at that same object with its full transform.
    QPointF shift;
    const DisplayObject* object = this;
    for (; object && object != &space; object = object->parent_) {
        const auto step = object->shiftToParent();
        if (!step || !addsPlainly(shift + *step)) {
            break;
        }
        shift += *step;
    }
    if (object == &space) {
        return bounds().translated(shift);
    }
    QTransform toSpace = QTransform::fromTranslate(shift.x(), shift.y());
    for (; object && object != &space; object = object->parent_) {
        toSpace *= object->toParent();
    }
    // A null object means that `space` isn't an ancestor: the way then leads through the root and
    // back down by the inverse of `space`'s transform.
    return (object ? toSpace : toSpace * space.globalTransform().inverted()).mapRect(bounds());
}

const std::optional<QRectF>& DisplayObject::measure() const {
    if (const auto& window = extrasOrDefault().scrollRect) {
        return window;
    }
    if (!boundsValid_) {
        bounds_ = ownBounds();
        for (const auto& child : children()) {
            // A child with nothing to measure is skipped; an empty rectangle at its position would
            // stretch the bounds to there.
            if (const auto& measured = child->measure()) {
                include(bounds_, child->mapToParent(*measured));
            }
        }
        boundsValid_ = true;
    }
    return bounds_;
}

QRectF DisplayObject::contentExtent() const {
    QRectF painted = ownPaintBounds().value_or(QRectF());
    for (const auto& child : children()) {
        if (child->shown()) {
            painted |= child->extent();
        }
    }
    const auto& window = extrasOrDefault().scrollRect;
    return window ? painted & *window : painted;
}

const QRectF& DisplayObject::extent() const {
    if (!extentValid_) {
        const QRectF content = toParent().mapRect(contentExtent());
        // Filter lengths are in the parent's coordinates, so they are added after the mapping.
        // Without content there are no margins either, or an empty object would get an area.
        extent_ = content.isEmpty() ? QRectF() : content + reachOf(filters());
        extentValid_ = true;
    }
    return extent_;
}

QPainterPath DisplayObject::ownOutline() const {
    QPainterPath path;
    path.addRect(ownBounds().value_or(QRectF()));
    return path;
}

QPainterPath DisplayObject::outline() const {
    QPainterPath path = ownOutline();
    // Under the default odd-even rule, a child that overlaps its parent's outline would cut a hole
    // there.
    path.setFillRule(Qt::WindingFill);
    for (const auto& child : children()) {
        path.addPath(child->toParent().map(child->outline()));
    }
    return path;
}

// In the coordinates of this object's parent.
QPainterPath DisplayObject::maskOutline() const {
    const DisplayObject& mask = *extras_->mask;
    if (!mask.parent_ || !parent_ || mask.parent_ == parent_) {
        return mask.toParent().map(mask.outline());
    }
    return (mask.globalTransform() * parent_->globalTransform().inverted()).map(mask.outline());
}

DisplayObject::Hit DisplayObject::hitTest(QPointF pointInParent) {
    if (!visible_ || extrasOrDefault().masked || !measure()) {
        return {};
    }
    bool invertible = false;
    const QPointF point = toParent().inverted(&invertible).map(pointInParent);
    // The mask's outline is in the parent's coordinates, so it is tested with the point as it came
    // in.
    if (!invertible || !bounds().contains(point) || (mask() && !maskOutline().contains(pointInParent))) {
        return {};
    }
    const Hit hit = hitTestChildren(point);
    // With `touchChildren_` off, a child's target is passed over, but its `covered` still lets
    // this object take the touch below.
    if (hit.target && touchChildren_) {
        return hit;
    }
    if (hit.covered || ownOutline().contains(point)) {
        // `covered` without a target tells the parent that something lies under the point, so the
        // parent may take the touch itself.
        return {.covered = true, .target = touchEnabled_ ? this : nullptr};
    }
    return {};
}

DisplayObject::Hit DisplayObject::hitTestChildren(QPointF point) {
    bool covered = false;
    const auto all = children();
    // Backwards, so that the later of two overlapping children gets the touch. A child that is
    // covered but has no target doesn't end the search, as an earlier sibling may have one.
    for (auto child = all.rbegin(); child != all.rend(); ++child) {
        const Hit hit = (*child)->hitTest(point);
        if (hit.target) {
            return hit;
        }
        covered = covered || hit.covered;
    }
    return {.covered = covered};
}

}  // namespace oblanto
