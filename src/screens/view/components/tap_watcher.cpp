/*
 * Pairs each touch that begins on the cell with the next touch end on the stage, and judges
 * distance and time there. Listening on the stage catches a finger that has left the cell.
 */
#include "screens/view/components/tap_watcher.h"

#include <QLineF>

#include "platform/display/stage.h"

namespace oblanto {

void watchTaps(DisplayObject& cell, Lifetime& lifetime, TapRule rule, std::function<void()> onTap) {
    // Shared by all touches on the cell, so a new touch replaces a listener that is still waiting.
    const auto lifting = std::make_shared<ScopedConnection>();
    cell.touchBegin().add(
        lifetime, [&cell, &lifetime, rule, onTap = std::move(onTap), lifting](const TouchEvent& begin) {
            const auto onTouchEnd = [&cell, rule, onTap, from = begin.stagePosition,
                                     began = runClock().elapsed()](const TouchEvent& end) {
                // With a slack of 20 pixels, a move of exactly 20 leaves 0, which counts only if
                // `slackIncluded` is set.
                const double spare = Units::mmToPx(rule.slack) - QLineF(from, end.stagePosition).length();
                const bool near = rule.slackIncluded ? spare >= 0 : spare > 0;
                const bool inTime = !rule.timeLimit || (runClock().elapsed() - began <= *rule.timeLimit &&
                                                        cell.contains(*end.target));
                if (near && inTime) {
                    onTap();
                }
            };
            *lifting = Stage::current().touchEnd().addOnce(lifetime, onTouchEnd);
        });
}

}  // namespace oblanto
