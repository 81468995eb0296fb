#pragma once

#include <memory>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/display/layer.h"

namespace oblanto {

/// What few objects use, kept apart so that the many stay light.
struct DisplayObject::Extras {
    Signal<> addedToStage;
    Signal<> removedFromStage;
    std::optional<QRectF> scrollRect;
    std::optional<QRectF> scale9Grid;
    std::shared_ptr<DisplayObject> mask;
    /// The object of which this one is the mask.
    DisplayObject* masked = nullptr;
    Filters filters;
    /// Its alpha multiplier is always 1.
    ColorTransform tint;
    bool cacheAsBitmap = false;
    mutable Layer layer;

    [[nodiscard]] bool hasEffects() const {
        return tint != ColorTransform() || std::ranges::any_of(filters, hasVisibleEffect);
    }
};

}  // namespace oblanto
