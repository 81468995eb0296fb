/*
 * Works out, without painting, whether a filter shows, where a shadow falls and how wide a margin
 * a list of filters needs.
 */
#include "platform/display/filters.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace oblanto {

bool hasVisibleEffect(const Filter& filter) {
    if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
        // A box one pixel wide averages each pixel with itself alone.
        return std::max(blur->blurX, blur->blurY) > 1;
    }
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        return glow->alpha > 0;
    }
    // A new kind of filter needs its own branch above, or `std::get` throws here.
    return std::get<DropShadowFilter>(filter).alpha > 0;
}

QPointF offsetOf(const DropShadowFilter& shadow) {
    const double radians = qDegreesToRadians(shadow.angle);
    return QPointF(std::cos(radians), std::sin(radians)) * shadow.distance;
}

QMarginsF reachOf(const Filters& filters) {
    QMarginsF reach;
    for (const Filter& filter : filters) {
        // Half the box would do, but working on a reduced copy spreads the edge further.
        const double spread = std::visit(
            [](const auto& f) {
                return std::max({f.blurX, f.blurY, 0.0}) + 2;
            },
            filter);
        const auto* shadow = std::get_if<DropShadowFilter>(&filter);
        const QPointF offset = shadow ? offsetOf(*shadow) : QPointF();
        // The default shadow spreads 4 + 2 = 6 and is shifted by about 2.83 each way: 3.17 at the
        // left and top, 8.83 at the right and bottom.
        reach += QMarginsF(std::max(spread - offset.x(), 0.0), std::max(spread - offset.y(), 0.0),
                           std::max(spread + offset.x(), 0.0), std::max(spread + offset.y(), 0.0));
    }
    return reach;
}

}  // namespace oblanto
