/*
 * Walks a tree of display objects and paints it depth first, an object's own drawing before its
 * children. Each object is handed down with its matrix to the device, and goes either straight to
 * the painter or through the layer in its extras, which calls a nested Renderer when its content
 * has to be painted. The surface decides how much a layer keeps, while the clip, narrowed on the
 * way down, only serves to skip what falls outside it. While a starting object is set, everything
 * painted before it is passed over.
 */
#include "platform/display/renderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <array>
#include <cmath>
#include <optional>

#include "platform/display/display_extras.h"
#include "platform/display/geometry.h"
#include "platform/display/scaled_image.h"

namespace oblanto {
namespace {

/// A layer keeps what is out of view as well while that makes it no larger than this many surfaces.
constexpr int kSurfacesPerLayer = 2;

class SavedState {
public:
    explicit SavedState(QPainter& painter) : painter_(painter) { painter_.save(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { painter_.restore(); }

private:
    QPainter& painter_;
};

/// The four edges of the three cells along one axis.
using Edges = std::array<double, 4>;

/// Where the edges go, in the object's own units, so that the outer cells keep their size under `scale`.
Edges stretched(const Edges& edges, double scale) {
    const double first = edges[1] - edges[0];
    const double last = edges[3] - edges[2];
    // At scale 2, edges 0, 10, 90, 100 become 0, 5, 95, 100, so the outer cells are 10 wide again
    // once scaled. The second bound keeps them from overlapping: at scale 0.1 the factor stops at
    // 5 instead of 10, and both inner edges meet at 50.
    const double factor = std::min(1 / std::abs(scale), (edges[3] - edges[0]) / (first + last));
    return {edges[0], edges[0] + first * factor, edges[3] - last * factor, edges[3]};
}

QRectF cellOf(const Edges& columns, const Edges& rows, int column, int row) {
    return {QPointF(columns[column], rows[row]), QPointF(columns[column + 1], rows[row + 1])};
}

/// How far beyond the surface content can lie and still show through its filters. It grows in steps, so that
/// a filter that is being tweened doesn't resize the layer every frame.
QMarginsF marginFor(const Filters& filters, QSizeF scale) {
    constexpr double kStep = 16;
    const QMarginsF reach = reachOf(filters);
    const double widest = std::max({reach.left(), reach.top(), reach.right(), reach.bottom()}) *
                          std::max(scale.width(), scale.height());
    // A reach of 20 device pixels gives a margin of 32 on all four sides, one of 33 gives 48.
    return QMarginsF() + std::ceil(widest / kStep) * kStep;
}

}  // namespace

Renderer::Renderer(QPainter& painter, QRect surface, QRect clip, StageQuality quality)
    : painter_(painter), surface_(surface), clip_(clip), quality_(quality) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing,
                            quality != StageQuality::Low);
}

void Renderer::paint(const DisplayObject& object, const QTransform& matrix, const DisplayObject* from) {
    from_ = from;
    // The matrix replaces the object's own transform, so the scroll is applied here: the scroll
    // rectangle's corner lands on the matrix's origin. The identity passed as the parent's matrix
    // makes one filter unit one device pixel.
    const QPointF scroll = object.scrollRect().value_or(QRectF()).topLeft();
    paintPlaced(object, translationBy(-scroll) * matrix, {});
}

void Renderer::paintChild(const DisplayObject& child, const QTransform& parentToDevice) {
    if (!child.shown() || !pixelsAround(parentToDevice.mapRect(child.extent())).intersects(clip_) ||
        (from_ && !child.contains(*from_))) {
        return;
    }
    const SavedState saved(painter_);
    painter_.setOpacity(painter_.opacity() * child.alpha_);
    std::optional<ClippedToPath> masked;
    if (child.extrasOrDefault().mask) {
        masked.emplace();
        // The outline is already mapped to the device, so a transform left on the painter would be
        // applied to it twice.
        painter_.resetTransform();
        painter_.setClipPath(parentToDevice.map(child.maskOutline()), Qt::IntersectClip);
    }
    paintPlaced(child, child.toParent() * parentToDevice, parentToDevice);
}

void Renderer::paintPlaced(const DisplayObject& object, const QTransform& toDevice,
                           const QTransform& parentToDevice) {
    const auto& extras = object.extrasOrDefault();
    if (extras.hasEffects() || (extras.cacheAsBitmap && quality_ != StageQuality::Best)) {
        paintLayer(object, toDevice, parentToDevice);
    } else {
        paintContent(object, toDevice);
    }
}

void Renderer::paintLayer(const DisplayObject& object, const QTransform& toDevice,
                          const QTransform& parentToDevice) {
    const auto& extras = object.extrasOrDefault();
    const QPointF position = oblanto::snapped(originOf(toDevice));

    Layer::View view = Layer::viewOf(object.contentExtent(), toDevice, parentToDevice);
    if (areaOf(view.area.size()) > kSurfacesPerLayer * areaOf(surface_.size())) {
        // From here on the area depends on the position, so moving the object can change the view
        // and have the content painted again; an untrimmed layer is reused as it moves.
        view.area &=
            pixelsOf(QRectF(surface_).translated(-position) + marginFor(extras.filters, view.filterScale));
    }
    if (view.area.isEmpty()) {
        return;
    }

    // A reduced layer asks for its content in bands. The surface is the whole area rather than the
    // band, so layers nested inside get the same view for each band and keep their content.
    extras.layer.update(view, extras.tint, extras.filters, [&](QPainter& painter, QRect whole) {
        Renderer(painter, whole, whole & painter.viewport(), quality_)
            // A copy, since the painter's own changes as the content is painted.
            .paintContent(object, QTransform(painter.transform()));
    });
    painter_.setTransform(translationBy(position));
    extras.layer.paint(painter_);
}

void Renderer::paintContent(const DisplayObject& object, const QTransform& toDevice) {
    const auto& extras = object.extrasOrDefault();
    // The starting object is reached: its own drawing, its children and all that follows are
    // painted. Its ancestors, entered earlier, have skipped only their own drawing.
    if (from_ == &object) {
        from_ = nullptr;
    }
    const QScopedValueRollback clip(clip_);
    std::optional<ClippedToPath> turnedClip;
    if (extras.scrollRect) {
        if (toDevice.isRotating()) {
            turnedClip.emplace();
        }
        clipTo(*extras.scrollRect, toDevice);
        // For a turned rectangle this is just the bounding box, enough to skip children by; the
        // painter's clip does the exact cutting.
        clip_ &= pixelsOf(toDevice.mapRect(*extras.scrollRect));
    }
    if (!from_ && object.ownPaintBounds()) {
        if (extras.scale9Grid && isUpright(toDevice) && (object.scaleX() != 1 || object.scaleY() != 1)) {
            paintNineCells(object, *extras.scale9Grid, toDevice);
        } else {
            const SavedState saved(painter_);
            painter_.setTransform(toDevice);
            object.paintOwn(painter_);
        }
    }
    for (const auto& child : object.children()) {
        paintChild(*child, toDevice);
    }
}

void Renderer::paintNineCells(const DisplayObject& object, const QRectF& grid, const QTransform& toDevice) {
    const QRectF bounds = object.ownBounds().value_or(QRectF());
    const Edges columns{bounds.left(), grid.left(), grid.right(), bounds.right()};
    const Edges rows{bounds.top(), grid.top(), grid.bottom(), bounds.bottom()};
    const Edges shownColumns = stretched(columns, object.scaleX());
    const Edges shownRows = stretched(rows, object.scaleY());
    for (int cell = 0; cell < 9; ++cell) {
        const QRectF from = cellOf(columns, rows, cell % 3, cell / 3);
        // On whole pixels, so that no seams show between the cells.
        const QRectF to = snapped(toDevice.mapRect(cellOf(shownColumns, shownRows, cell % 3, cell / 3)));
        // An empty source cell, as where the grid touches the bounds, would also divide by zero
        // below.
        if (from.isEmpty() || !to.intersects(clip_)) {
            continue;
        }
        // Clips intersect, so without restoring after each cell the next one would have nothing
        // left to paint in.
        const SavedState saved(painter_);
        clipTo(to, {});
        // Read from the last step to the first: for a cell from 10 to 90 shown at 10 to 190, x =
        // 50 becomes 40, then 90, then 100.
        painter_.setTransform(translationBy(to.topLeft())
                                  .scale(to.width() / from.width(), to.height() / from.height())
                                  .translate(-from.left(), -from.top()));
        object.paintOwn(painter_);
    }
}

void Renderer::clipTo(const QRectF& rect, const QTransform& toDevice) {
    // Both branches replace the painter's transform, so callers set the one they draw with
    // afterwards.
    if (toDevice.isRotating()) {
        painter_.setTransform(toDevice);
        painter_.setClipRect(rect, Qt::IntersectClip);
    } else {
        painter_.resetTransform();
        painter_.setClipRect(pixelsOf(snapped(toDevice.mapRect(rect))) & clip_, Qt::IntersectClip);
    }
}

}  // namespace oblanto
