/*
 * Sets up a logged-in app against its own publisher and drives it as a reader's hand would,
 * painting what each frame changes on the stage through a window painter. The constructor
 * publishes the issues, configures the device, launches, logs in and rests on the start screen, so
 * scenarios begin from a settled state. Pulls and single frames are then timed with the painting
 * included. The helpers below supply issues with covers and the wording for row names.
 */
#include "subscriber.h"

#include "core/model/device/device_token.h"
#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "platform/runtime/activity.h"
#include "platform/runtime/frame_loop.h"
#include "platform/storage/file_system.h"
#include "publisher/issues/jpeg.h"
#include "publisher/issues/test_issues.h"
#include "scenario.h"

namespace oblanto::bench {
namespace {

/// A brisk flick, kept up from end to end: in pixels per frame on tablet-hd, and alike on other screens.
constexpr double kPullSpeedPerPixelOfHeight = 60.0 / 2048;
/// Where a pull starts, of the stage's height.
constexpr double kPullFrom = 0.88;
constexpr int kFramesPerPull = 20;

}  // namespace

Subscriber::Subscriber(sim::DeviceModel model, std::vector<publisher::Issue> issues, const Holding& holding)
    : device(model) {
    for (publisher::Issue& issue : issues) {
        backend.publish(std::move(issue));
    }
    device.configure(backend.configuration(), backend.certificatePem());
    // The density grows with the width, which keeps the physical size: 200 dpi at 540 pixels
    // become 400 dpi at 1080. It must be worked out before the old resolution is overwritten, and
    // all of it be in place before the app launches.
    if (holding.screen) {
        DeviceInfo& info = device.environment().device;
        info.screenDpi = info.screenDpi * holding.screen->width() / info.screenResolution.width();
        info.screenResolution = info.visibleBounds = *holding.screen;
    }
    app.launch();
    if (holding.onItsSide) {
        hand.rotate();
    }
    // Must exist before the first restOn() or runFrame(), as both use it unchecked.
    painter_.emplace(holding.pixelRatio);
    app.logIn(backend.account().user, backend.account().password);
    restOn(segments::kStart);
}

// Painting here takes the settled screen's cost out of the frames that a caller times next.
void Subscriber::restOn(const QString& path) {
    app.awaitScreen(path);
    app.awaitRest();
    painter_->paint();
}

void Subscriber::runFrame() {
    device.runFrames();
    painter_->paint();
}

// `done` is asked only between pulls, so a pull that has begun runs to its end, and an empty
// `done` leaves the count alone to decide. 15 pulls give 300 samples; if `done` holds at the
// start, the result is empty.
std::vector<double> Subscriber::pullUp(int mostPulls, const std::function<bool()>& done) {
    const QSize stage = Stage::current().size();
    std::vector<double> frames;
    for (int pull = 0; pull < mostPulls && !(done && done()); ++pull) {
        QPointF finger(stage.width() / 2.0, stage.height() * kPullFrom);
        hand.press(finger);
        for (int frame = 0; frame < kFramesPerPull; ++frame) {
            finger.ry() -= kPullSpeedPerPixelOfHeight * stage.height();
            // The touch is timed together with the frame it causes, while the wait for requests
            // below stays outside.
            frames.push_back(millisecondsOf([&] {
                hand.moveTo(finger);
                runFrame();
            }));
            // So that no picture is spared by being slow to come.
            std::ignore = device.waitUntil([] { return !Activity::any(Activity::Kind::Request); });
        }
        hand.lift();
    }
    return frames;
}

// The difference of two readings of the frame loop's counter, so frames that ran earlier don't
// count.
double Subscriber::framesWhileLeftAlone() {
    const qint64 before = FrameLoop::current().frameCount();
    device.advance(10s);
    return static_cast<double>(FrameLoop::current().frameCount() - before);
}

// Call it once the login is done, since the device key is read from the running app. The
// certificate is written to a file because the argument takes a path. Both files go into this
// device's own storage, which the arguments also name.
QStringList Subscriber::handOver() {
    // There is no keyring to put the key in, so it goes by way of the plain file that the app takes over.
    writeFile(storagePath("device"), (app.get<DeviceToken>()->deviceKey + "\nanonymous").toUtf8());
    writeFile(storagePath("certificate.pem"), backend.certificatePem());
    return {"--storage", device.environment().storageDirectory, "--config", device.environment().configFile,
            "--trust",   storagePath("certificate.pem")};
}

// Only what differs from the model's defaults is named: a screen of its own by its size, the side
// if turned, and the pixel ratio unless it is 1.
QString onDevice(sim::DeviceModel model, const Holding& holding) {
    const QString device = holding.screen ? QString("a %1 of %2 × %3")
                                                .arg(sim::nameOf(model))
                                                .arg(holding.screen->width())
                                                .arg(holding.screen->height())
                                          : "the " + sim::nameOf(model);
    const QString ratio =
        holding.pixelRatio == 1 ? QString() : QString(" at pixel ratio %1").arg(holding.pixelRatio);
    return QString("on %1%2%3").arg(device, holding.onItsSide ? " on its side" : "", ratio);
}

// One page is rendered and encoded once, and all issues get the same JPEG for both cover sizes.
// scaled() ignores the aspect ratio by default, so the cover has exactly the size asked for.
std::vector<publisher::Issue> issuesWithCovers(int count, QSize coverSize) {
    const QImage page = QImage::fromData(publisher::heavyIssue(1, 1).pages.at(0).preview);
    const QByteArray cover = publisher::toJpeg(page.scaled(coverSize));
    std::vector<publisher::Issue> issues;
    for (int number = 1; number <= count; ++number) {
        publisher::Issue& issue = issues.emplace_back(publisher::listedIssue(number));
        issue.smallCover = issue.largeCover = cover;
    }
    return issues;
}

}  // namespace oblanto::bench
