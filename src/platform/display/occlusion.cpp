#include "platform/display/occlusion.h"

#include <algorithm>
#include <cmath>

#include "platform/display/display_extras.h"
#include "platform/display/geometry.h"

namespace oblanto {
namespace {

/// More passes than this would cost more in walking the tree than they save in pixels.
constexpr std::size_t kMostOccluders = 4;
/// A smaller share of the area is not worth a pass of its own.
constexpr int kLeastShare = 16;

/// The pixels that lie wholly inside `rect`. An edge between pixels stays where it is; elsewhere snapping
/// moves a picture by up to half a pixel, and smoothing blends its outermost pixels with what lies beneath.
QRect pixelsInside(const QRectF& rect) {
    constexpr double kRoundingNoise = 1e-6;
    const auto inner = [](double edge, int direction) {
        const double whole = std::round(edge);
        if (std::abs(edge - whole) < kRoundingNoise) {
            return static_cast<int>(whole);
        }
        return static_cast<int>(direction > 0 ? std::ceil(edge) : std::floor(edge)) + direction;
    };
    const QPoint topLeft(inner(rect.left(), 1), inner(rect.top(), 1));
    const QPoint end(inner(rect.right(), -1), inner(rect.bottom(), -1));
    return end.x() > topLeft.x() && end.y() > topLeft.y() ? QRect(topLeft, end - QPoint(1, 1)) : QRect();
}

}  // namespace

std::vector<Occlusion::Occluder> Occlusion::find(const DisplayObject& root, const QTransform& matrix,
                                                 QRect area) {
    Occlusion occlusion(area);
    if (isUpright(matrix) && !root.extrasOrDefault().hasEffects()) {
        const QPointF scroll = root.scrollRect().value_or(QRectF()).topLeft();
        occlusion.visit(root, translationBy(-scroll) * matrix, area);
    }
    auto& found = occlusion.found_;
    std::ranges::stable_sort(found, std::ranges::greater(),
                             [](const Occluder& occluder) { return areaOf(occluder.pixels.size()); });
    found.resize(std::min(found.size(), kMostOccluders));
    std::ranges::sort(found, std::ranges::greater(), &Occluder::order);
    return std::move(found);
}

void Occlusion::visit(const DisplayObject& object, const QTransform& toDevice, QRect clip) {
    const auto& extras = object.extrasOrDefault();
    // The renderer clips to whole pixels, as `Renderer::clipTo` does on an upright object.
    if (extras.scrollRect) {
        clip &= pixelsOf(snapped(toDevice.mapRect(*extras.scrollRect)));
    }
    if (clip.isEmpty()) {
        return;
    }
    const auto worthAPass = [&](const QRect& pixels) {
        return areaOf(pixels.size()) * kLeastShare >= areaOf(area_.size());
    };
    // Telling whether a symbol is opaque takes its bitmap, rasterised if it is not at hand, so first its
    // bounds, within which the opaque part lies, must be large enough to matter.
    const QTransform placement = object.ownPlacement(toDevice);
    const auto own = object.ownBounds();
    if (own && worthAPass(pixelsInside(placement.mapRect(*own)) & clip)) {
        if (const auto opaque = object.ownOpaqueBounds(toDevice)) {
            if (const QRect pixels = pixelsInside(placement.mapRect(*opaque)) & clip; worthAPass(pixels)) {
                found_.push_back({&object, pixels, static_cast<int>(found_.size())});
            }
        }
    }
    for (const auto& child : object.children()) {
        if (isPlain(*child, toDevice)) {
            visit(*child, child->toParent() * toDevice, clip);
        }
    }
}

bool Occlusion::isPlain(const DisplayObject& child, const QTransform& parentToDevice) const {
    const auto& extras = child.extrasOrDefault();
    return child.shown() && child.alpha_ == 1 && !extras.mask && !extras.hasEffects() &&
           !extras.cacheAsBitmap && isUpright(child.toParent() * parentToDevice) &&
           pixelsAround(parentToDevice.mapRect(child.extent())).intersects(area_);
}

}  // namespace oblanto
