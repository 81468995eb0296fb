#pragma once

#include <QPointF>
#include <QRectF>
#include <memory>

#include "platform/input/gestures/tap_gesture.h"
#include "platform/input/gestures/transform_gesture.h"
#include "reader/cells/current_cells.h"
#include "toolkit/components/containers/recent_samples.h"
#include "toolkit/components/layout/layout_definition.h"

namespace oblanto {

class PageContainer;
class Reader;

/// A window the size of the viewport that stands in the strip where the current cells belong. It borrows them
/// into an inner layer, whose scale is the zoom and whose position is the pan.
///
/// A pinch zooms with inertia and a double tap in one step; panning is the strip's business.
class ZoomContainer : public Sprite, public IDisposable {
public:
    /// `reader` must dispose it before going away.
    ZoomContainer(PageContainer& pageContainer, Reader& reader);

    /// The inner layer.
    [[nodiscard]] Sprite& container() const { return *container_; }
    /// The item index of the main cell that it holds, or -1.
    [[nodiscard]] int index() const { return held_.main ? held_.main->itemIndex() : -1; }
    /// How much of the layer's blank rim may not be panned into view.
    [[nodiscard]] const LayoutDefinition& margins() const { return margins_; }

    [[nodiscard]] double zoom() const { return container_->scaleX(); }
    [[nodiscard]] bool zoomed() const { return zoom() > 1; }
    [[nodiscard]] bool treatAsZoomed() const;

    /// Whether a pinch is in progress.
    [[nodiscard]] bool tracking() const { return tracking_; }
    /// Whether a pinch or its inertia is. The current cells hear of each change.
    [[nodiscard]] bool zooming() const { return zooming_; }
    void setZooming(bool zooming);
    [[nodiscard]] int touchesCount() const { return zoomGesture_.touchesCount(); }

    /// Whether the strip knows where to settle after the latest release.
    [[nodiscard]] bool resolved() const { return resolved_; }
    void setResolved(bool resolved) { resolved_ = resolved; }

    /// Takes the reader's main cell and its right one, unzoomed, unless it holds them already. Null is
    /// ignored.
    void setItem(const PageCell& cell);
    /// Gives the cells back to the strip, and drops the zoom.
    void reset();
    /// Fits the window to the viewport, and the layer's touch surface to its cells.
    void resize();

    /// Pans as far as the page's edge allows, and returns how far that was.
    double panHorizontally(double distance);
    void panVertically(double distance);

    void dispose() override;

private:
    /// A transform of the inner layer.
    struct View {
        double zoom = 1;
        QPointF pan;
    };

    void beginPinch();
    void endPinch();
    void onEnterFrame();
    void slowDown();
    void onDoubleTap();

    void scale(double factor);
    void relocate();
    void updateMargins();
    void enforceBoundaries();
    /// What may be seen of the layer, in this object's coordinates.
    [[nodiscard]] QRectF pannableArea() const;

    PageContainer& pageContainer_;
    Reader& reader_;
    std::shared_ptr<Sprite> container_ = std::make_shared<Sprite>();
    CurrentCells held_;
    QSizeF window_{0, 0};
    LayoutDefinition margins_;
    bool resolved_ = false;
    bool tracking_ = false;
    bool zooming_ = false;

    /// Where the fingers would have the layer. It is never held to the bounds, so that the point between
    /// them comes back under them as soon as it can.
    View working_;
    QPointF pivot_;
    /// The pinch factor gathered since the last frame.
    double scaleDelta_ = 1;
    RecentSamples<double> scaleVelocity_{1};

    TransformGesture zoomGesture_{*container_};
    TapGesture doubleTapGesture_{*container_, 2};
    ScopedConnection frames_;
};

}  // namespace oblanto
