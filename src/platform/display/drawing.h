#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <optional>
#include <vector>

class QPainter;
class QPainterPath;

namespace oblanto {

class DisplayObject;

/// The colour 0xRRGGBB at an opacity from 0 to 1.
[[nodiscard]] QColor colorOf(QRgb rgb, double alpha = 1);

/// The drawing surface of a shape or a sprite: a list of figures, painted in the order in which they were
/// added.
///
/// A figure at alpha 0 counts in the bounds and takes touches, and costs nothing to paint.
class Drawing {
public:
    explicit Drawing(DisplayObject& owner);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing();

    void clear();

    void fillRect(const QRectF& rect, const QBrush& brush);
    /// `cornerSize` is the diameter of the corners' circle.
    void fillRoundRect(const QRectF& rect, double cornerSize, const QBrush& brush);
    void fillPath(const QPainterPath& path, const QBrush& brush);
    /// Shows the part of `bitmap` that lies under `rect`, with the bitmap's origin at the surface's.
    void fillBitmap(const QRectF& rect, const QImage& bitmap, bool smoothing = true);
    /// A line with round caps. `brush` may be a gradient, in the surface's coordinates.
    void strokeLine(const QLineF& line, double thickness, const QBrush& brush);

    [[nodiscard]] std::optional<QRectF> bounds() const;
    /// The bounds of the figures that can be seen.
    [[nodiscard]] std::optional<QRectF> paintBounds() const;
    [[nodiscard]] QPainterPath outline() const;
    void paint(QPainter& painter) const;

private:
    struct Figure;

    void add(Figure figure);

    DisplayObject& owner_;
    std::vector<Figure> figures_;
};

}  // namespace oblanto
