#pragma once

#include "core/navigation/transition_entry.h"

namespace oblanto {

/// The factories for a TransitionEntry.
struct Transitions {
    /// A short fade of the first screen.
    static std::shared_ptr<Tween> inDefault(const SegmentViewPairs& pairs);
    static std::shared_ptr<Tween> outDefault(const SegmentViewPairs& pairs);

    /// The first screen slides in from the bottom edge, or out to it, and pushes the second ahead of it.
    static std::shared_ptr<Tween> inVertical(const SegmentViewPairs& pairs);
    static std::shared_ptr<Tween> outVertical(const SegmentViewPairs& pairs);
};

}  // namespace oblanto
