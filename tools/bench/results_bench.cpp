#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "publisher/issues/test_issues.h"
#include "scenario.h"
#include "screens/view/search/hit_cell.h"
#include "screens/view/search/hit_list.h"
#include "subscriber.h"

namespace oblanto::bench {
namespace {

constexpr int kIssues = 60;
constexpr int kPagesEach = 8;
/// On every page of every issue, so that the list goes on for pages of results.
constexpr auto kPhrase = "sida";
constexpr int kPulls = 15;

/// The frames of a search's results scrolling.
Rows measureScrolling(sim::DeviceModel model, const Holding& holding, const QString& device) {
    std::vector<publisher::Issue> issues;
    for (int number = 1; number <= kIssues; ++number) {
        issues.push_back(publisher::testIssue(number, kPagesEach));
    }
    Subscriber user(model, std::move(issues), holding);
    user.app.press(symbols::ButtonSearchGraphic);
    user.restOn(segments::kSearch);
    user.app.search(kPhrase);
    user.app.await("the hits", [&] { return !user.app.all<HitCell>().empty(); });
    user.restOn(segments::kSearch);
    const std::vector<double> frames = user.pullUp(kPulls);
    // The pulls move the list by several screens, so it must be well under way.
    if (-user.app.the<HitList>()->contentPosition().y() < Stage::current().stageHeight()) {
        throw Error("The search's results did not scroll");
    }
    return Rows{{"Search results scrolling " + device + ", 99th percentile frame", "ms",
                 percentile(frames, 0.99), kFrameMs}};
}

const Scenario scrolling("search/scroll",
                         [] { return measureScrolling(sim::DeviceModel::TabletHd, {}, "on tablet-hd"); });
const Scenario scrollingOnItsSide("search/scroll_on_its_side", [] {
    const Holding holding{.onItsSide = true};
    return measureScrolling(sim::DeviceModel::Phone, holding, onDevice(sim::DeviceModel::Phone, holding));
});
const Scenario largeScrollingOnItsSide("search/scroll_on_its_side_1080", [] {
    const Holding holding{.onItsSide = true, .screen = kPhoneOfToday};
    return measureScrolling(sim::DeviceModel::Phone, holding, onDevice(sim::DeviceModel::Phone, holding));
});

}  // namespace
}  // namespace oblanto::bench
