#include "platform/display/display_object.h"

#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "platform/display/display_extras.h"
#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "platform/runtime/error.h"
#include "platform/runtime/frame_loop.h"

namespace oblanto {
namespace {

// Layouts cut sizes to whole pixels, so a width that was set to 300 must not read back as 299.99999999999994.
double withoutRoundingNoise(double length) {
    constexpr double kStepsPerPixel = 1e9;
    return std::round(length * kStepsPerPixel) / kStepsPerPixel;
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (extras_ && extras_->mask) {
        extras_->mask->extras().masked = nullptr;
        extras_->mask->appearanceChanged();
    }
}

bool DisplayObject::contains(const DisplayObject& object) const {
    const DisplayObject* ancestor = &object;
    while (ancestor && ancestor != this) {
        ancestor = ancestor->parent_;
    }
    return ancestor != nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_) {
        parent_->removeChildAt(parent_->childIndex(*this).value());
    }
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::ancestry() {
    std::vector<std::shared_ptr<DisplayObject>> objects;
    for (DisplayObject* object = this; object; object = object->parent_) {
        objects.push_back(sharedOf(object));
    }
    return objects;
}

Signal<>& DisplayObject::addedToStage() {
    return extras().addedToStage;
}

Signal<>& DisplayObject::removedFromStage() {
    return extras().removedFromStage;
}

// The tree has changed already, and listeners may change it again, so each object compares itself with its
// parent at the moment at which it is reached.
void DisplayObject::followParentOntoStage() {
    const bool onStage = parent_ && parent_->onStage_;
    if (onStage == onStage_) {
        return;
    }
    onStage_ = onStage;
    if (onStage) {
        stage_ = parent_->stage_;
    } else if (stage_->focus().get() == this) {
        stage_->setFocus(nullptr);
    }
    if (extras_) {
        (onStage ? extras_->addedToStage : extras_->removedFromStage).dispatch();
    }
    for (const auto& child : std::vector(children().begin(), children().end())) {
        child->followParentOntoStage();
    }
    if (!onStage_) {
        stage_ = nullptr;
    }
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
    const bool finite =
        std::isfinite(placement.x + placement.y + placement.scaleX + placement.scaleY + placement.rotation);
    if (!finite || placement == placement_) {
        return;
    }
    placement_ = placement;
    if (parent_) {
        parent_->boundsChanged();
    }
    appearanceChanged();
}

QTransform DisplayObject::transform() const {
    if (rotation() == 0) {
        return {scaleX(), 0, 0, scaleY(), x(), y()};
    }
    return translationBy(position()).rotate(rotation()).scale(scaleX(), scaleY());
}

void DisplayObject::setTransform(const QTransform& transform) {
    if (transform.m12() == 0 && transform.m21() == 0) {
        place({transform.dx(), transform.dy(), transform.m11(), transform.m22(), 0});
        return;
    }
    const double scale = std::hypot(transform.m11(), transform.m12());
    place({transform.dx(), transform.dy(), scale, transform.determinant() / scale,
           qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()))});
}

QTransform DisplayObject::toParent() const {
    const auto& window = extrasOrDefault().scrollRect;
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
    return toParent().mapRect(bounds());
}

QRectF DisplayObject::boundsIn(const DisplayObject& space) const {
    QTransform toSpace;
    const DisplayObject* object = this;
    for (; object && object != &space; object = object->parent_) {
        toSpace *= object->toParent();
    }
    return (object ? toSpace : toSpace * space.globalTransform().inverted()).mapRect(bounds());
}

const std::optional<QRectF>& DisplayObject::measure() const {
    if (const auto& window = extrasOrDefault().scrollRect) {
        return window;
    }
    if (!boundsValid_) {
        bounds_ = ownBounds();
        for (const auto& child : children()) {
            if (const auto& measured = child->measure()) {
                include(bounds_, child->toParent().mapRect(*measured));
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
        extent_ = content.isEmpty() ? QRectF() : content + reachOf(filters());
        extentValid_ = true;
    }
    return extent_;
}

bool DisplayObject::shown() const {
    return visible_ && alpha_ > 0 && !extrasOrDefault().masked;
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) {
        appearanceChanged();
    }
}

void DisplayObject::setAlpha(double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (!std::isnan(alpha) && std::exchange(alpha_, alpha) != alpha) {
        appearanceChanged();
    }
}

std::optional<QRectF> DisplayObject::scrollRect() const {
    return extrasOrDefault().scrollRect;
}

void DisplayObject::setScrollRect(std::optional<QRectF> rect) {
    if (rect) {
        rect->setSize(rect->size().expandedTo({0, 0}));
    }
    if (rect != scrollRect()) {
        extras().scrollRect = rect;
        contentChanged();
    }
}

std::shared_ptr<DisplayObject> DisplayObject::mask() const {
    return extrasOrDefault().mask;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask && mask->contains(*this)) {
        throw ArgumentError("An object cannot be masked by itself or an ancestor");
    }
    if (DisplayObject* previous = mask ? mask->extras().masked : nullptr; previous && previous != this) {
        previous->setMask(nullptr);
    }
    if (const auto old = std::exchange(extras().mask, mask)) {
        old->extras().masked = nullptr;
        old->appearanceChanged();
    }
    if (mask) {
        mask->extras().masked = this;
        mask->appearanceChanged();
    }
    appearanceChanged();
}

std::optional<QRectF> DisplayObject::scale9Grid() const {
    return extrasOrDefault().scale9Grid;
}

void DisplayObject::setScale9Grid(std::optional<QRectF> grid) {
    if (grid != scale9Grid()) {
        extras().scale9Grid = grid;
        contentChanged();
    }
}

const Filters& DisplayObject::filters() const {
    return extrasOrDefault().filters;
}

void DisplayObject::setFilters(Filters filters) {
    if (filters == this->filters()) {
        return;
    }
    extras().filters = std::move(filters);
    if (extras().filters.empty()) {
        extras().layer.discard();
    }
    appearanceChanged();
}

void DisplayObject::setFilter(const Filter& filter) {
    Filters changed = filters();
    if (const auto same = std::ranges::find(changed, filter.index(), &Filter::index); same != changed.end()) {
        *same = filter;
    } else {
        changed.push_back(filter);
    }
    setFilters(std::move(changed));
}

ColorTransform DisplayObject::colorTransform() const {
    ColorTransform transform = extrasOrDefault().tint;
    transform.alphaMultiplier = alpha_;
    return transform;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    setAlpha(transform.alphaMultiplier);
    const ColorTransform tint{transform.redMultiplier, transform.greenMultiplier, transform.blueMultiplier};
    if (tint != extrasOrDefault().tint) {
        extras().tint = tint;
        contentChanged();
    }
}

bool DisplayObject::cacheAsBitmap() const {
    return extrasOrDefault().cacheAsBitmap;
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    if (cache != cacheAsBitmap()) {
        extras().cacheAsBitmap = cache;
        contentChanged();
    }
}

void DisplayObject::freeCachedBitmaps() {
    if (extras_) {
        extras_->layer.discard();
    }
    for (const auto& child : children()) {
        child->freeCachedBitmaps();
    }
}

QPainterPath DisplayObject::ownOutline() const {
    QPainterPath path;
    path.addRect(ownBounds().value_or(QRectF()));
    return path;
}

void DisplayObject::paintOwn(QPainter&) const {}

QPainterPath DisplayObject::outline() const {
    QPainterPath path = ownOutline();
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
    if (!invertible || !bounds().contains(point) || (mask() && !maskOutline().contains(pointInParent))) {
        return {};
    }
    const Hit hit = hitTestChildren(point);
    if (hit.target && touchChildren_) {
        return hit;
    }
    if (hit.covered || ownOutline().contains(point)) {
        return {.covered = true, .target = touchEnabled_ ? this : nullptr};
    }
    return {};
}

DisplayObject::Hit DisplayObject::hitTestChildren(QPointF point) {
    bool covered = false;
    const auto all = children();
    for (auto child = all.rbegin(); child != all.rend(); ++child) {
        const Hit hit = (*child)->hitTest(point);
        if (hit.target) {
            return hit;
        }
        covered = covered || hit.covered;
    }
    return {.covered = covered};
}

void DisplayObject::contentChanged() {
    if (extras_) {
        extras_->layer.discard();
    }
    boundsChanged();
    appearanceChanged();
}

void DisplayObject::boundsChanged() {
    for (DisplayObject* object = this; object; object = object->parent_) {
        object->boundsValid_ = false;
    }
}

void DisplayObject::appearanceChanged() {
    damaged_ = true;
    extentValid_ = false;
    reportUpward();
}

void DisplayObject::interiorChanged() {
    damagedInside_ = true;
    extentValid_ = false;
    if (extras_) {
        extras_->layer.discard();
    }
    if (visible_ || extrasOrDefault().masked) {
        reportUpward();
    }
}

void DisplayObject::reportUpward() {
    if (DisplayObject* masked = extrasOrDefault().masked) {
        masked->appearanceChanged();
    }
    if (parent_) {
        parent_->interiorChanged();
    } else if (stage_ == this) {
        FrameLoop::current().requestFrame();
    }
}

InputSignals& DisplayObject::input() {
    if (!input_) {
        input_ = std::make_unique<InputSignals>();
    }
    return *input_;
}

DisplayObject::Extras& DisplayObject::extras() {
    if (!extras_) {
        extras_ = std::make_unique<Extras>();
    }
    return *extras_;
}

const DisplayObject::Extras& DisplayObject::extrasOrDefault() const {
    static const Extras none;
    return extras_ ? *extras_ : none;
}

}  // namespace oblanto
