/*
 * Tells whether an object can be touched by asking the stage what a touch at its middle would hit,
 * and whether that is drawn above it.
 */
#include "platform/input/reach.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace oblanto {
namespace {

/// False if one of the two holds the other.
bool liesOver(DisplayObject& upper, DisplayObject& lower) {
    const auto upperPath = upper.ancestry();
    const auto lowerPath = lower.ancestry();
    // An ancestry runs from the object up to the stage, so the paths are compared from their far
    // ends to find where they part.
    const auto [upperBranch, lowerBranch] =
        std::mismatch(upperPath.rbegin(), upperPath.rend(), lowerPath.rbegin(), lowerPath.rend());
    if (upperBranch == upperPath.rend() || lowerBranch == lowerPath.rend()) {
        return false;
    }
    // The two must share a root. Otherwise they would part at the very top, where there is no
    // parent to compare their order in.
    const Sprite& fork = *(*upperBranch)->parent();
    return fork.childIndex(**upperBranch) > fork.childIndex(**lowerBranch);
}

}  // namespace

bool isWithinReach(DisplayObject& object) {
    Stage* stage = object.stage();
    return stage && std::ranges::all_of(object.ancestry(), &DisplayObject::visible) &&
           !liesOver(*stage->touchTargetAt(object.boundsIn(*stage).center()), object);
}

}  // namespace oblanto
