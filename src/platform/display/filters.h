#pragma once

#include <QColor>
#include <QMarginsF>
#include <QPointF>
#include <variant>
#include <vector>

namespace oblanto {

// A filter's lengths are in the coordinates of its object's parent: scaling the object leaves them as they
// are. A blur is the width of the box over which pixels are averaged.

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;

    bool operator==(const BlurFilter&) const = default;
};

/// A halo behind the object.
struct GlowFilter {
    QColor color = Qt::black;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    /// Multiplies the blurred coverage, before `alpha`.
    double strength = 2;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    /// Degrees, clockwise from the right.
    double angle = 45;
    QColor color = Qt::black;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;

    bool operator==(const DropShadowFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter>;
using Filters = std::vector<Filter>;

/// False for a filter whose values leave the object as it is.
[[nodiscard]] bool hasVisibleEffect(const Filter& filter);

/// From the object to its shadow.
[[nodiscard]] QPointF offsetOf(const DropShadowFilter& shadow);

/// How far beyond their object the filters paint.
[[nodiscard]] QMarginsF reachOf(const Filters& filters);

/// Multiplies the channels of everything that an object paints, each by 0 to 1.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    /// The object's `alpha` under another name.
    double alphaMultiplier = 1;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace oblanto
