/*
 * Runs the app's runtime on a clock that this code moves by hand, while events, worker jobs and
 * requests go on in real time. `settle` is the base of the rest: it works off what is due at the
 * present moment, and the other ways of passing time call it between steps of the clock or while
 * they wait. A run is just the Runtime; clock, keyring and storage belong to the device and
 * outlive it.
 */
#include "simulator/device/simulated_device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "platform/runtime/activity.h"
#include "platform/runtime/frame_loop.h"
#include "platform/storage/file_system.h"

namespace oblanto::sim {
namespace {

/// The real time that a server gets for each simulated frame, and in all when the clock stands still.
constexpr auto kPatiencePerFrame = 150ms;
constexpr auto kPatience = 60s;

void deliverEvents() {
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions alone, so objects given to deleteLater would linger
    // without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Waits in real time until `done` holds or `patience` has run out.
void awaitEvents(std::chrono::milliseconds patience, const std::function<bool()>& done) {
    // What `done` looks at may change on another thread, without an event to wake us.
    QTimer poll;
    // The timer's event ends the blocking wait below, so `done` and the deadline are looked at
    // about every 5 ms.
    poll.start(5ms);
    for (const QDeadlineTimer deadline(patience); !done() && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

SimulatedDevice::SimulatedDevice(DeviceModel model)
    : environment_{.clock = clock_,
                   .device = deviceInfoOf(model),
                   .storageDirectory = storage_.path(),
                   .keyring = keyring_,
                   .freeSpace = [this] { return freeSpace_; },
                   .launchUrl =
                       [this](const QUrl& url) {
                           // The address is just recorded, and the caller is told that it was
                           // opened.
                           launchedUrls_.append(url);
                           return true;
                       }},
      runtime_(std::make_unique<Runtime>(environment_)) {}

SimulatedDevice::~SimulatedDevice() {
    // The run ends before the events are delivered, so that its deferred deletions happen while
    // the device's members still exist.
    endRun();
    deliverEvents();
}

void SimulatedDevice::configure(const QByteArray& configuration, const QByteArray& certificate) {
    configuration_.open();
    writeFile(configuration_.fileName(), configuration);
    environment_.configFile = configuration_.fileName();
    environment_.trustedCertificates = certificate;
}

void SimulatedDevice::restart() {
    // Assigning alone would build the new Runtime while the old one still lived.
    endRun();
    runtime_ = std::make_unique<Runtime>(environment_);
    runStarted();
}

void SimulatedDevice::restartAs(DeviceModel model) {
    environment_.device = deviceInfoOf(model);
    restart();
}

void SimulatedDevice::settle() {
    do {
        deliverEvents();
        // Jobs are waited for without a deadline; requests are not waited for here.
        while (Activity::any(Activity::Kind::Job)) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    } while (clock_->stepUntil(clock_->elapsed()));
}

void SimulatedDevice::advance(Duration duration) {
    const Duration end = clock_->elapsed() + duration;
    do {
        settle();
    } while (clock_->stepUntil(end));
}

void SimulatedDevice::runFrames(int count) {
    FrameLoop& frames = FrameLoop::current();
    for (const qint64 last = frames.frameCount() + count; frames.frameCount() < last;) {
        frames.requestFrame();
        clock_->stepUntil(clock_->elapsed() + FrameLoop::kFramePeriod);
        // The last frame is not settled after. From frame 10 with `count` 2, it settles after
        // frame 11 and returns right after frame 12.
        if (frames.frameCount() < last) {
            settle();
        }
    }
}

bool SimulatedDevice::runUntil(const std::function<bool()>& condition, Duration limit) {
    const Duration end = clock_->elapsed() + limit;
    while (true) {
        // While a request is open, each frame may take up to 150 ms of real time. `limit` is
        // measured on the device's clock, and `condition` is called several times a turn.
        awaitEvents(kPatiencePerFrame, [&] {
            settle();
            return condition() || !Activity::any(Activity::Kind::Request);
        });
        if (condition() || clock_->elapsed() >= end) {
            return condition();
        }
        advance(FrameLoop::kFramePeriod);
    }
}

bool SimulatedDevice::waitUntil(const std::function<bool()>& condition) {
    awaitEvents(kPatience, [&] {
        settle();
        return condition() || !Activity::any(Activity::Kind::Request);
    });
    return condition();
}

}  // namespace oblanto::sim
