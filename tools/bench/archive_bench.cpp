#include <QImage>
#include <tuple>
#include <vector>

#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "platform/runtime/activity.h"
#include "publisher/issues/jpeg.h"
#include "publisher/issues/test_issues.h"
#include "publisher/publisher.h"
#include "scenario.h"
#include "screens/view/archive/inventory_list_item.h"
#include "simulator/driver/app_driver.h"

namespace oblanto::bench {
namespace {

constexpr int kManyIssues = 1000;
constexpr int kFewIssues = 100;
constexpr QSize kCoverSize{325, 411};
/// In pixels per frame: a brisk flick, kept up from end to end.
constexpr double kScrollSpeed = 60;
constexpr int kFramesPerPull = 20;

/// The app on tablet-hd, at rest on its start screen.
class Subscriber {
public:
    explicit Subscriber(int issues) {
        const QImage picture = QImage::fromData(publisher::heavyIssue(1, 1).pages.at(0).preview);
        const QByteArray cover = publisher::toJpeg(picture.scaled(kCoverSize));
        for (int number = 1; number <= issues; ++number) {
            publisher::Issue issue = publisher::listedIssue(number);
            issue.smallCover = issue.largeCover = cover;
            backend_.publish(std::move(issue));
        }
        device.configure(backend_.configuration(), backend_.certificatePem());
        app.launch();
        app.logIn(backend_.account().user, backend_.account().password);
        restOn(segments::kStart);
    }

    void restOn(const QString& path) {
        app.awaitScreen(path);
        app.awaitRest();
        paint();
    }

    static void paint() { std::ignore = Stage::current().frame(); }

    sim::SimulatedDevice device{sim::DeviceModel::TabletHd};
    sim::AppDriver app{device};

private:
    publisher::Publisher backend_;
};

/// From the tap on the archive's button to the first painted frame with cells.
double millisecondsToComeUp(int issues) {
    Subscriber user(issues);
    std::vector<double> samples;
    for (int run = 0; run < 7; ++run) {
        samples.push_back(millisecondsOf([&] {
            user.app.press(symbols::ButtonArchiveGraphic);
            user.app.await("the cells", [&] { return !user.app.all<InventoryListItem>().empty(); });
            Subscriber::paint();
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

Rows measureScrolling() {
    Subscriber user(kManyIssues);
    user.app.press(symbols::ButtonArchiveGraphic);
    user.restOn(segments::kInventory);
    sim::Hand& hand = user.device.hand();
    resetPeakMemory();
    const double before = residentMegabytes();

    std::vector<double> frames;
    while (user.app.the<InventoryListItem>()->model().issue != 1) {
        QPointF finger(768, 1800);
        hand.press(finger);
        for (int frame = 0; frame < kFramesPerPull; ++frame) {
            finger.ry() -= kScrollSpeed;
            frames.push_back(millisecondsOf([&] {
                hand.moveTo(finger);
                user.device.runFrames();
                Subscriber::paint();
            }));
            // So that no cover is spared by being slow to come.
            std::ignore = user.device.waitUntil([] { return !Activity::any(Activity::Kind::Request); });
        }
        hand.lift();
    }
    return {{"Archive of 1,000 scrolling on tablet-hd, 99th percentile frame", "ms", percentile(frames, 0.99),
             16.7},
            {"Archive of 1,000 scrolled from end to end, memory added", "MB", peakMegabytes() - before, 200}};
}

const Scenario comingUp("archive/come_up", measureComingUp);
const Scenario scrolling("archive/scroll", measureScrolling);

}  // namespace
}  // namespace oblanto::bench
