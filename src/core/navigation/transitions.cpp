/*
 * Builds the tweens for screens that come and go, without starting them. The pairs are read by
 * place: the first is the segment's own screen, and the vertical slides need a second, without
 * which at() throws.
 */
#include "core/navigation/transitions.h"

#include "platform/display/stage.h"

namespace oblanto {
namespace {

constexpr Duration kFadeTime = 200ms;
constexpr Duration kSlideTime = 500ms;

std::shared_ptr<Tween> slide(const std::shared_ptr<DisplayObject>& screen, double from, double to) {
    return Tween::of(screen, &DisplayObject::setY, from, to, kSlideTime);
}

}  // namespace

std::shared_ptr<Tween> Transitions::inDefault(const SegmentViewPairs& pairs) {
    return Tween::fade(pairs.at(0).value, 0, 1, kFadeTime);
}

std::shared_ptr<Tween> Transitions::outDefault(const SegmentViewPairs& pairs) {
    const auto& screen = pairs.at(0).value;
    // Starts from the present alpha, so a screen whose fade in was cut short doesn't jump to full
    // opacity first.
    return Tween::fade(screen, screen->alpha(), 0, kFadeTime);
}

std::shared_ptr<Tween> Transitions::inVertical(const SegmentViewPairs& pairs) {
    const auto& pushed = pairs.at(1).value;
    return Tween::parallel({slide(pairs.at(0).value, Stage::current().stageHeight(), 0),
                            slide(pushed, pushed->y(), -pushed->height())});
}

std::shared_ptr<Tween> Transitions::outVertical(const SegmentViewPairs& pairs) {
    const auto& leaving = pairs.at(0).value;
    const auto& returning = pairs.at(1).value;
    // Both start where they are now, so a slide in that was cut short turns back without a jump.
    return Tween::parallel(
        {slide(leaving, leaving->y(), Stage::current().stageHeight()), slide(returning, returning->y(), 0)});
}

}  // namespace oblanto
