#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/filters.h"
#include "platform/input/events.h"
#include "platform/signals/owner.h"
#include "platform/signals/signal.h"

class QPainter;
class QPainterPath;

namespace oblanto {

class Layer;
class Sprite;
class Stage;

/// A node of the display list. It is always held by shared_ptr: by its parent, and by whoever works with it.
///
/// Changes show with the next frame, which repaints only what they touched. Bounds are cached, so asking for
/// them is cheap. A subclass with a look of its own overrides `ownBounds` and `paintOwn`, and calls
/// `contentChanged`.
class DisplayObject : public Owner {
public:
    DisplayObject();
    ~DisplayObject() override;

    [[nodiscard]] Sprite* parent() const { return parent_; }
    /// Null while the object is not on the stage.
    [[nodiscard]] Stage* stage() const { return stage_; }
    /// From back to front. Valid until a child is added or removed.
    [[nodiscard]] virtual std::span<const std::shared_ptr<DisplayObject>> children() const { return {}; }
    /// Whether `object` is this one or lies anywhere below it.
    [[nodiscard]] bool contains(const DisplayObject& object) const;
    /// Does nothing without a parent. The object is destroyed if nobody else holds it.
    void removeFromParent();

    /// Parents hear of both before their children. `stage()` is set during both.
    [[nodiscard]] Signal<>& addedToStage();
    [[nodiscard]] Signal<>& removedFromStage();

    // Placement, in the parent's coordinates. Values that are not finite are ignored.

    [[nodiscard]] double x() const { return placement_.x; }
    [[nodiscard]] double y() const { return placement_.y; }
    [[nodiscard]] QPointF position() const { return {x(), y()}; }
    [[nodiscard]] double scaleX() const { return placement_.scaleX; }
    [[nodiscard]] double scaleY() const { return placement_.scaleY; }
    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const { return placement_.rotation; }
    void setX(double x);
    void setY(double y);
    void setPosition(QPointF position);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);

    /// Position, scale and rotation in one. A shear is not kept.
    [[nodiscard]] QTransform transform() const;
    void setTransform(const QTransform& transform);

    /// The size of `boundsInParent`. Setting one changes the scale on that axis, unless there is nothing to
    /// scale.
    [[nodiscard]] virtual double width() const;
    [[nodiscard]] virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The object's own content and all its children, hidden ones included, in its own coordinates; with a
    /// scroll rectangle, that rectangle. Filters and masks don't count.
    [[nodiscard]] QRectF bounds() const;
    [[nodiscard]] QRectF boundsInParent() const;
    [[nodiscard]] QRectF boundsIn(const DisplayObject& space) const;

    /// Between the object's own coordinates and those of the stage (off the stage: of its topmost ancestor's
    /// parent).
    [[nodiscard]] QTransform globalTransform() const;
    [[nodiscard]] QPointF localToGlobal(QPointF point) const;
    [[nodiscard]] QPointF globalToLocal(QPointF point) const;

    // Appearance.

    [[nodiscard]] virtual bool visible() const { return visible_; }
    virtual void setVisible(bool visible);

    /// 0 to 1. It multiplies the alpha of every child.
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    /// The clipping rectangle: only this part of the object shows and takes touches, with its top left corner
    /// at the object's position.
    [[nodiscard]] std::optional<QRectF> scrollRect() const;
    void setScrollRect(std::optional<QRectF> rect);

    /// Only what lies inside the mask's outline shows. The mask itself is not painted and masks one object at
    /// a time; one without a parent is placed as if it were a sibling.
    [[nodiscard]] std::shared_ptr<DisplayObject> mask() const;
    void setMask(std::shared_ptr<DisplayObject> mask);

    /// When the object is scaled, only the part of its own content between the grid's edges stretches.
    [[nodiscard]] std::optional<QRectF> scale9Grid() const;
    void setScale9Grid(std::optional<QRectF> grid);

    [[nodiscard]] const Filters& filters() const;
    void setFilters(Filters filters);
    /// Replaces the filter of the same kind, or adds this one.
    void setFilter(const Filter& filter);

    [[nodiscard]] ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& transform);

    /// Keeps the painted object as a bitmap until its content or its scale changes.
    [[nodiscard]] bool cacheAsBitmap() const;
    void setCacheAsBitmap(bool cache);
    /// Frees the bitmaps that caching and filters keep for this object and all below it. Painting makes them
    /// anew.
    void freeCachedBitmaps();
    /// Takes `layer`, made by `Bitmap::layerOf`, as the bitmaps that this object's filters or cache paint
    /// from, as if painting had made them. Painting uses them as long as they fit the way the object is
    /// shown, and makes them anew when they don't. A layer of anything but what the object shows is refused.
    void adoptLayer(Layer layer);

    // Input.

    /// Whether the object can be the target of a touch: at first true for sprites, false for shapes and
    /// bitmaps. A touch on one that can't goes to a sibling beneath it, or else to its parent.
    [[nodiscard]] bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// When false, touches on the children count as touches on this object.
    [[nodiscard]] bool touchChildren() const { return touchChildren_; }
    void setTouchChildren(bool enabled) { touchChildren_ = enabled; }
    /// Whether the object takes the focus from a touch or the Tab key.
    [[nodiscard]] bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }

    [[nodiscard]] Signal<TouchEvent&>& touchBegin() { return input().touchBegin; }
    [[nodiscard]] Signal<TouchEvent&>& touchMove() { return input().touchMove; }
    [[nodiscard]] Signal<TouchEvent&>& touchEnd() { return input().touchEnd; }
    [[nodiscard]] Signal<TouchEvent&>& touchTap() { return input().touchTap; }
    /// A finger came onto, or left, the object and its children taken as one. These two don't bubble.
    [[nodiscard]] Signal<TouchEvent&>& touchRollOver() { return input().touchRollOver; }
    [[nodiscard]] Signal<TouchEvent&>& touchRollOut() { return input().touchRollOut; }
    [[nodiscard]] Signal<FocusEvent&>& focusIn() { return input().focusIn; }
    [[nodiscard]] Signal<FocusEvent&>& focusOut() { return input().focusOut; }
    [[nodiscard]] Signal<KeyEvent&>& keyDown() { return input().keyDown; }
    [[nodiscard]] Signal<KeyEvent&>& keyUp() { return input().keyUp; }

    /// Hands `event` to this object's listeners alone.
    template <class Event>
    void deliver(InputSignal<Event> signal, Event& event) {
        if (input_) {
            (*input_.*signal).dispatch(event);
        }
    }

    /// Makes this object the event's target, and hands the event to it and then to the ancestors that it has
    /// now.
    template <class Event>
    void bubble(InputSignal<Event> signal, Event& event) {
        event.target = sharedOf(this);
        for (const auto& object : ancestry()) {
            if (!event.propagationStopped) {
                object->deliver(signal, event);
            }
        }
    }

    /// This object, its parent, and so on up.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> ancestry();

protected:
    /// What the object measures without its children, in its own coordinates; absent if it has no content.
    [[nodiscard]] virtual std::optional<QRectF> ownBounds() const { return std::nullopt; }
    /// All that `paintOwn` touches. By default `ownBounds`.
    [[nodiscard]] virtual std::optional<QRectF> ownPaintBounds() const { return ownBounds(); }
    /// A rectangle in which `paintOwn`, for an object that lies at `toDevice`, leaves nothing beneath showing
    /// through; absent if there is none. It lies within `ownBounds`.
    [[nodiscard]] virtual std::optional<QRectF> ownOpaqueBounds(const QTransform& /*toDevice*/) const {
        return std::nullopt;
    }
    /// Where `paintOwn` puts the own content, for an object that lies at `toDevice`. By default there.
    [[nodiscard]] virtual QTransform ownPlacement(const QTransform& toDevice) const { return toDevice; }
    /// Where the own content takes touches, and what it reveals as a mask. By default `ownBounds`.
    [[nodiscard]] virtual QPainterPath ownOutline() const;
    /// Paints the own content, beneath the children. The painter has the object's coordinates, clip and
    /// opacity; its state is restored afterwards.
    virtual void paintOwn(QPainter& painter) const;

    /// To be called whenever one of the four above would answer differently.
    void contentChanged();

private:
    friend class DamageTracker;
    friend class Drawing;
    friend class Occlusion;
    friend class Renderer;
    friend class Sprite;
    friend class Stage;

    struct Placement {
        double x = 0;
        double y = 0;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;

        bool operator==(const Placement&) const = default;
    };
    struct Extras;
    struct Hit {
        /// Something lies under the point, though it may not take touches.
        bool covered = false;
        DisplayObject* target = nullptr;
    };

    [[nodiscard]] InputSignals& input();
    [[nodiscard]] Extras& extras();
    [[nodiscard]] const Extras& extrasOrDefault() const;

    void place(const Placement& placement);
    /// From the coordinates of the content and the children, which a scroll rectangle shifts, to the
    /// parent's.
    [[nodiscard]] QTransform toParent() const;
    /// The offset that `toParent` amounts to, where it neither scales nor turns.
    [[nodiscard]] std::optional<QPointF> shiftToParent() const;
    /// The same as `toParent().mapRect(rect)`.
    [[nodiscard]] QRectF mapToParent(const QRectF& rect) const;
    [[nodiscard]] const std::optional<QRectF>& measure() const;
    /// All that the object paints, filters included, in its parent's coordinates.
    [[nodiscard]] const QRectF& extent() const;
    /// The same before filters, in its own coordinates.
    [[nodiscard]] QRectF contentExtent() const;
    [[nodiscard]] bool shown() const;
    [[nodiscard]] QPainterPath outline() const;
    [[nodiscard]] QPainterPath maskOutline() const;
    [[nodiscard]] Hit hitTest(QPointF pointInParent);
    [[nodiscard]] Hit hitTestChildren(QPointF point);

    void boundsChanged();
    /// The object needs repainting as a whole, though what it holds is as it was.
    void appearanceChanged();
    /// Something that the object holds needs repainting.
    void interiorChanged();
    void reportUpward();
    void followParentOntoStage();

    // What measuring and placing read lies together, so that a layout touches few cache lines of each object.
    Sprite* parent_ = nullptr;
    std::unique_ptr<Extras> extras_;
    Placement placement_;
    mutable std::optional<QRectF> bounds_;
    mutable bool boundsValid_ = false;
    bool visible_ = true;
    bool touchEnabled_ = false;
    bool touchChildren_ = true;
    bool tabEnabled_ = false;
    bool onStage_ = false;
    bool damaged_ = true;
    bool damagedInside_ = false;

    Stage* stage_ = nullptr;
    double alpha_ = 1;
    mutable bool extentValid_ = false;
    mutable QRectF extent_;
    /// `extent` as of the last frame.
    QRectF paintedExtent_;
    /// What children that were removed since the last frame had covered.
    QRectF vacated_;

    std::unique_ptr<InputSignals> input_;
};

}  // namespace oblanto
