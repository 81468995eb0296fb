#include <limits>
#include <tuple>
#include <vector>

#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "scenario.h"
#include "screens/view/archive/inventory_list_item.h"
#include "subscriber.h"

namespace oblanto::bench {
namespace {

constexpr int kManyIssues = 1000;
constexpr int kFewIssues = 100;
constexpr QSize kCoverSize{325, 411};
/// On a phone the archive is many screens longer than on a tablet.
constexpr int kPullsOnPhones = 40;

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

/// Pulls the archive up until it shows the oldest issue, or `mostPulls` times.
std::vector<double> scrollToTheEnd(Subscriber& user, int mostPulls = std::numeric_limits<int>::max()) {
    return user.pullUp(mostPulls, [&] { return user.app.the<InventoryListItem>()->model().issue == 1; });
}

/// The memory that scrolling adds is the same at any ratio, so only the first measures it.
Rows measureScrolling(double pixelRatio) {
    Subscriber user(sim::DeviceModel::TabletHd, issuesWithCovers(kManyIssues, kCoverSize),
                    {.pixelRatio = pixelRatio});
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

/// On phones held on their side, which show the archive upright and so turned in the window.
Rows measureScrollingOnItsSide(const Holding& holding) {
    Subscriber user(sim::DeviceModel::Phone, issuesWithCovers(kManyIssues, kCoverSize), holding);
    user.app.press(symbols::ButtonArchiveGraphic);
    user.restOn(segments::kInventory);
    const QString name = "Archive of 1,000 scrolling " + onDevice(sim::DeviceModel::Phone, holding);
    return {{name + ", 99th percentile frame", "ms", percentile(scrollToTheEnd(user, kPullsOnPhones), 0.99),
             kFrameMs}};
}

const Scenario comingUp("archive/come_up", measureComingUp);
const Scenario scrolling("archive/scroll", [] { return measureScrolling(1); });
const Scenario denseScrolling("archive/scroll_at_2", [] { return measureScrolling(2); });
const Scenario scrollingOnItsSide("archive/scroll_on_its_side",
                                  [] { return measureScrollingOnItsSide({.onItsSide = true}); });
const Scenario largeScrollingOnItsSide("archive/scroll_on_its_side_1080", [] {
    return measureScrollingOnItsSide({.onItsSide = true, .screen = kPhoneOfToday});
});

}  // namespace
}  // namespace oblanto::bench
