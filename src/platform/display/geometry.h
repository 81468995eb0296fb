#pragma once

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

namespace oblanto {

inline constexpr double kMaxCoordinate = 1 << 24;

/// Grows `bounds` to take in `rect`. Unlike QRectF::united, it counts a rectangle without an area.
inline void include(std::optional<QRectF>& bounds, const QRectF& rect) {
    if (!bounds) {
        bounds = rect;
        return;
    }
    bounds->setCoords(std::min(bounds->left(), rect.left()), std::min(bounds->top(), rect.top()),
                      std::max(bounds->right(), rect.right()), std::max(bounds->bottom(), rect.bottom()));
}

/// The whole pixels that `rect` touches, cut to a range in which integer arithmetic is safe.
[[nodiscard]] inline QRect pixelsOf(const QRectF& rect) {
    return (rect & QRectF(-kMaxCoordinate, -kMaxCoordinate, 2 * kMaxCoordinate, 2 * kMaxCoordinate))
        .toAlignedRect();
}

/// The pixels that change when something is painted in `rect`: snapping and smoothing reach one further.
[[nodiscard]] inline QRect pixelsAround(const QRectF& rect) {
    return rect.isEmpty() ? QRect() : pixelsOf(rect.adjusted(-1, -1, 1, 1));
}

/// The nearest size in whole pixels, at least one each way.
[[nodiscard]] inline QSize pixelSizeOf(QSizeF size) {
    return size.boundedTo({kMaxCoordinate, kMaxCoordinate}).expandedTo({1, 1}).toSize();
}

[[nodiscard]] inline qint64 areaOf(QSize size) {
    return qint64{size.width()} * size.height();
}

/// Whether `transform` neither turns nor mirrors.
[[nodiscard]] inline bool isUpright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

/// The nearest pixel, with halves always going the same way.
[[nodiscard]] inline QPointF snapped(QPointF point) {
    constexpr double kHalfAndRoundingNoise = 0.5 + 1e-6;
    return {std::floor(point.x() + kHalfAndRoundingNoise), std::floor(point.y() + kHalfAndRoundingNoise)};
}

/// A rectangle with each corner at its nearest pixel.
[[nodiscard]] inline QRectF snapped(const QRectF& rect) {
    return {snapped(rect.topLeft()), snapped(rect.bottomRight())};
}

/// `region` through `transform`, which puts whole pixels on whole pixels, as a quarter turn and an offset do.
[[nodiscard]] inline QRegion pixelsThrough(const QTransform& transform, const QRegion& region) {
    QRegion pixels;
    for (const QRect& rect : region) {
        pixels += transform.mapRect(rect);
    }
    return pixels;
}

[[nodiscard]] inline QTransform translationBy(QPointF offset) {
    return QTransform::fromTranslate(offset.x(), offset.y());
}

[[nodiscard]] inline QPointF originOf(const QTransform& transform) {
    return {transform.dx(), transform.dy()};
}

}  // namespace oblanto
