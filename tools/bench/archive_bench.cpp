#include <tuple>
#include <vector>

#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "platform/runtime/activity.h"
#include "scenario.h"
#include "screens/view/archive/inventory_list_item.h"
#include "subscriber.h"

namespace oblanto::bench {
namespace {

constexpr int kManyIssues = 1000;
constexpr int kFewIssues = 100;
constexpr QSize kCoverSize{325, 411};
/// In pixels per frame: a brisk flick, kept up from end to end.
constexpr double kScrollSpeed = 60;
constexpr int kFramesPerPull = 20;

/// From the tap on the archive's button to the first painted frame with cells.
double millisecondsToComeUp(int issues) {
    Subscriber user(sim::DeviceModel::TabletHd, issuesWithCovers(issues, kCoverSize));
    std::vector<double> samples;
    for (int run = 0; run < 7; ++run) {
        samples.push_back(millisecondsOf([&] {
            user.app.press(symbols::ButtonArchiveGraphic);
            user.app.await("the cells", [&] { return !user.app.all<InventoryListItem>().empty(); });
            std::ignore = Stage::current().frame();
        }));
        user.restOn(segments::kInventory);
        user.app.press(symbols::ButtonBackGraphic);
        user.restOn(segments::kStart);
    }
    return percentile(samples, 0.5);
}

Rows measureComingUp() {
    const double few = millisecondsToComeUp(kFewIssues);
    return {{"Archive comes up with 1,000 issues, against 100", "ms", millisecondsToComeUp(kManyIssues), few,
             12}};
}

/// Returns the milliseconds of each frame.
std::vector<double> scrollToTheEnd(Subscriber& user) {
    std::vector<double> frames;
    while (user.app.the<InventoryListItem>()->model().issue != 1) {
        QPointF finger(768, 1800);
        user.hand.press(finger);
        for (int frame = 0; frame < kFramesPerPull; ++frame) {
            finger.ry() -= kScrollSpeed;
            frames.push_back(millisecondsOf([&] {
                user.hand.moveTo(finger);
                user.runFrame();
            }));
            // So that no cover is spared by being slow to come.
            std::ignore = user.device.waitUntil([] { return !Activity::any(Activity::Kind::Request); });
        }
        user.hand.lift();
    }
    return frames;
}

/// The memory that scrolling adds is the same at any ratio, so only the first measures it.
Rows measureScrolling(double pixelRatio) {
    Subscriber user(sim::DeviceModel::TabletHd, issuesWithCovers(kManyIssues, kCoverSize), pixelRatio);
    user.app.press(symbols::ButtonArchiveGraphic);
    user.restOn(segments::kInventory);
    std::vector<double> frames;
    const double added = megabytesAddedBy([&] { frames = scrollToTheEnd(user); });
    Rows rows{
        {withPixelRatio("Archive of 1,000 scrolling on tablet-hd", pixelRatio) + ", 99th percentile frame",
         "ms", percentile(frames, 0.99), kFrameMs}};
    if (pixelRatio == 1) {
        rows.push_back({"Archive of 1,000 scrolled from end to end, memory added", "MB", added, 200});
    }
    return rows;
}

const Scenario comingUp("archive/come_up", measureComingUp);
const Scenario scrolling("archive/scroll", [] { return measureScrolling(1); });
const Scenario denseScrolling("archive/scroll_at_2", [] { return measureScrolling(2); });

}  // namespace
}  // namespace oblanto::bench
