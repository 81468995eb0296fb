#pragma once

#include <functional>
#include <optional>

#include "foundation/utils/units.h"
#include "platform/display/display_object.h"
#include "platform/runtime/clock.h"

namespace oblanto {

/// What counts as a tap on a list cell, as opposed to a drag of the list.
struct TapRule {
    /// How far from where it came down the finger may lift.
    Length slack;
    /// Whether exactly that far still counts.
    bool slackIncluded = true;
    /// With a time limit, the finger must also lift on the cell; without one, it may lift anywhere.
    std::optional<Duration> timeLimit;
};

/// The rule of the archive's and the search's cells.
inline constexpr TapRule kListCellTap{.slack = 2.5_mm, .timeLimit = 300ms};

/// Calls `onTap` for every tap on `cell`, until `lifetime` ends.
void watchTaps(DisplayObject& cell, Lifetime& lifetime, TapRule rule, std::function<void()> onTap);

}  // namespace oblanto
