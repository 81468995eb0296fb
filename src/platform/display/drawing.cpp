/*
 * Collects fills, bitmaps and lines as figures and answers for all of them together: bounds,
 * outline and painting. Each method that draws builds a `Figure` and hands it to `add`, which
 * tells the owner that its content has changed. `paint` goes through the visible figures in the
 * order of adding, and where one of them isn't at rest yet, it asks the owner's stage for another
 * painting at the next frame.
 */
#include "platform/display/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>

#include "platform/display/display_object.h"
#include "platform/display/geometry.h"
#include "platform/display/scaled_image.h"
#include "platform/display/stage.h"

namespace oblanto {

QColor colorOf(QRgb rgb, double alpha) {
    QColor color(rgb);
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

struct Drawing::Figure {
    QRectF bounds;
    /// Empty for a figure that is just its bounds.
    QPainterPath path;
    QBrush brush;
    ScaledImage bitmap;
    bool smoothing = false;

    [[nodiscard]] bool visible() const {
        // A gradient counts as ink whatever the opacity of its stops, since the brush's plain
        // colour says nothing about them.
        const bool inked = brush.style() != Qt::NoBrush && (brush.gradient() || brush.color().alpha() > 0);
        return !bounds.isEmpty() && (inked || !bitmap.image().isNull());
    }

    /// As `ScaledImage::paint`.
    [[nodiscard]] bool paint(QPainter& painter) const {
        if (!bitmap.image().isNull()) {
            return bitmap.paint(painter, bounds, smoothing);
        }
        if (path.isEmpty()) {
            painter.fillRect(bounds, brush);
        } else {
            painter.fillPath(path, brush);
        }
        return true;
    }
};

Drawing::Drawing(DisplayObject& owner) : owner_(owner) {}

Drawing::~Drawing() = default;

void Drawing::clear() {
    if (!figures_.empty()) {
        figures_.clear();
        owner_.contentChanged();
    }
}

void Drawing::fillRect(const QRectF& rect, const QBrush& brush) {
    // Normalizing turns a negative size round, which would otherwise count as empty and not be
    // painted.
    add({.bounds = rect.normalized(), .brush = brush});
}

void Drawing::fillRoundRect(const QRectF& rect, double cornerSize, const QBrush& brush) {
    QPainterPath path;
    path.addRoundedRect(rect, cornerSize / 2, cornerSize / 2);
    add({.bounds = rect.normalized(), .path = path, .brush = brush});
}

void Drawing::fillPath(const QPainterPath& path, const QBrush& brush) {
    add({.bounds = path.boundingRect(), .path = path, .brush = brush});
}

void Drawing::fillBitmap(const QRectF& rect, const QImage& bitmap, bool smoothing) {
    add({.bounds = rect.normalized(), .bitmap = ScaledImage(bitmap), .smoothing = smoothing});
}

void Drawing::strokeLine(const QLineF& line, double thickness, const QBrush& brush) {
    QPainterPath path(line.p1());
    path.lineTo(line.p2());
    const QPainterPathStroker stroker(QPen(brush, thickness, Qt::SolidLine, Qt::RoundCap));
    // The ends alone give a level line no height, so half the thickness is added on each side: (0,
    // 0) to (100, 0) at a thickness of 10 reaches from -5 to 105 across and from -5 to 5 down.
    const QRectF bounds = QRectF(line.p1(), line.p2()).normalized() + (QMarginsF() + thickness / 2);
    add({.bounds = bounds, .path = stroker.createStroke(path), .brush = brush});
}

void Drawing::add(Figure figure) {
    const QRectF& bounds = figure.bounds;
    // A NaN or infinity in one figure would spoil the joint bounds, so such a figure is dropped
    // silently. `bounds` refers into `figure` and must not be read after the move.
    if (std::isfinite(bounds.x() + bounds.y() + bounds.width() + bounds.height())) {
        figures_.push_back(std::move(figure));
        owner_.contentChanged();
    }
}

std::optional<QRectF> Drawing::bounds() const {
    std::optional<QRectF> all;
    for (const Figure& figure : figures_) {
        include(all, figure.bounds);
    }
    return all;
}

std::optional<QRectF> Drawing::paintBounds() const {
    std::optional<QRectF> all;
    for (const Figure& figure : figures_) {
        if (figure.visible()) {
            include(all, figure.bounds);
        }
    }
    return all;
}

QPainterPath Drawing::outline() const {
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const Figure& figure : figures_) {
        if (figure.path.isEmpty()) {
            all.addRect(figure.bounds);
        } else {
            all |= figure.path;
        }
    }
    return all;
}

void Drawing::paint(QPainter& painter) const {
    bool atRest = true;
    for (const Figure& figure : figures_) {
        if (figure.visible()) {
            // The painting stands before `&&`, or the first figure not at rest would keep the
            // later ones from being painted.
            atRest = figure.paint(painter) && atRest;
        }
    }
    if (!atRest && owner_.stage()) {
        owner_.stage()->paintAgainAtNextFrame(owner_);
    }
}

}  // namespace oblanto
