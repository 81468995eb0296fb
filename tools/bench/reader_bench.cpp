#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <algorithm>

#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "platform/runtime/frame_loop.h"
#include "platform/storage/file_system.h"
#include "publisher/issues/test_issues.h"
#include "publisher/publisher.h"
#include "reader/reader.h"
#include "scenario.h"
#include "screens/view/start/top_ten_item.h"
#include "simulator/device/x_display.h"
#include "simulator/driver/app_driver.h"

namespace oblanto::bench {
namespace {

constexpr double kFrameMs = 16.7;
constexpr int kPages = 100;
constexpr int kSecondsToCalmDown = 3;

/// The app on its start screen, with one heavy issue downloaded.
struct Shelf {
    explicit Shelf(sim::DeviceModel model) : device(model) {
        const publisher::Issue issue = publisher::heavyIssue(1, kPages);
        preview = issue.pages.front().preview;
        backend.publish(issue);
        device.configure(backend.configuration(), backend.certificatePem());
        app.launch();
        app.logIn(backend.account().user, backend.account().password);
        awaitRestingScreen(segments::kStart);
        read();
        leave();
    }

    void awaitRestingScreen(const QString& path) {
        app.awaitScreen(path);
        app.awaitRest();
    }

    void read() {
        hand.tap(app.the<TopTenItem>());
        awaitRestingScreen(segments::kReader);
    }

    void leave() {
        app.press(symbols::ButtonBackGraphic);
        awaitRestingScreen(segments::kStart);
    }

    /// A frame as the main thread pays for it.
    void runFrame() {
        device.runFrames();
        std::ignore = Stage::current().frame();
    }

    publisher::Publisher backend;
    sim::SimulatedDevice device;
    sim::AppDriver app{device};
    sim::Hand& hand = device.hand();
    QByteArray preview;
};

/// Times the frames of gestures, and after each the same pictures drawn with QPainter alone.
class FrameMeter {
public:
    explicit FrameMeter(Shelf& shelf) : shelf_(shelf) {}

    /// Each finger goes along its line, and then all that follows the release runs out.
    void gesture(const std::vector<QLineF>& fingers, int frames) {
        const auto forEachFinger = [&](const auto& act) {
            for (int finger = 0; finger < std::ssize(fingers); ++finger) {
                act(fingers[finger], finger);
            }
        };
        forEachFinger([&](const QLineF& way, int finger) { shelf_.hand.press(way.p1(), finger); });
        for (double frame = 1; frame <= frames; ++frame) {
            forEachFinger([&](const QLineF& way, int finger) {
                shelf_.hand.moveTo(way.pointAt(frame / frames), finger);
            });
            measureFrame();
        }
        forEachFinger([&](const QLineF&, int finger) { shelf_.hand.lift(finger); });
        while (!FrameLoop::current().idle()) {
            measureFrame();
        }
    }

    void report(const QString& name, Rows& rows) {
        const double ours = percentile(std::exchange(ours_, {}), 0.99);
        rows.push_back(
            {name + ", 99th percentile", "ms", ours, percentile(std::exchange(direct_, {}), 0.99), 2});
        rows.push_back({name + ", against one frame", "ms", ours, kFrameMs});
    }

private:
    void measureFrame() {
        ours_.push_back(millisecondsOf([&] { shelf_.runFrame(); }));
        shelf_.device.settle();
        const auto pictures = shelf_.app.all<Bitmap>(shelf_.app.the<Reader>().get());
        direct_.push_back(millisecondsOf([&] {
            QPainter painter(&target_);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (const auto& picture : pictures) {
                painter.setTransform(picture->globalTransform());
                painter.drawImage(0, 0, picture->image());
            }
        }));
    }

    Shelf& shelf_;
    QImage target_ = Stage::current().screenshot();
    std::vector<double> ours_;
    std::vector<double> direct_;
};

const Scenario frames("reader/frames", [] {
    constexpr int kRounds = 20;
    Shelf shelf(sim::DeviceModel::TabletHd);
    shelf.read();
    FrameMeter meter(shelf);
    Rows rows;
    const auto measure = [&](const QString& name, const std::function<void()>& round) {
        for (int count = 0; count < kRounds; ++count) {
            round();
        }
        meter.report(name, rows);
    };
    const auto swipe = [&] { meter.gesture({{1200, 700, 400, 700}}, 15); };
    const auto zoomIn = [&] { meter.gesture({{668, 900, 468, 900}, {868, 900, 1068, 900}}, 20); };

    measure("Frame of a swipe", swipe);
    measure("Frame of a pinch", [&] {
        zoomIn();
        meter.gesture({{368, 900, 688, 900}, {1168, 900, 848, 900}}, 20);
    });
    zoomIn();
    measure("Frame of a pan", [&] {
        meter.gesture({{1000, 1200, 600, 700}}, 15);
        meter.gesture({{600, 700, 1000, 1200}}, 15);
    });
    shelf.hand.rotate();
    shelf.app.awaitRest();
    std::ignore = Stage::current().frame();
    measure("Frame of a swipe between spreads", swipe);

    const qint64 framesBefore = FrameLoop::current().frameCount();
    shelf.device.advance(10s);
    const auto stillFrames = static_cast<double>(FrameLoop::current().frameCount() - framesBefore);
    rows.push_back({"Frames of a page at rest in 10 s", "frames", stillFrames, 0});
    return rows;
});

const Scenario opening("reader/opening", [] {
    constexpr int kRuns = 9;
    constexpr int kFramesAllowed = 6;
    Shelf shelf(sim::DeviceModel::Tablet);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        shelf.hand.press(shelf.app.the<TopTenItem>());
        shelf.runFrame();
        // A frame takes its period, or longer if the workers or the painting do.
        double time = millisecondsOf([&] { shelf.hand.lift(); });
        while (shelf.app.all<PageListItem>().empty()) {
            time += std::max(kFrameMs, millisecondsOf([&] {
                                 shelf.device.settle();
                                 shelf.runFrame();
                             }));
        }
        times.push_back(time);
        shelf.awaitRestingScreen(segments::kReader);
        shelf.leave();
    }
    const double decodeMs =
        medianMillisecondsOf(kRuns, [&] { std::ignore = QImage::fromData(shelf.preview); });
    return Rows{{"From the tap on a cover to its page", "ms", percentile(times, 0.5),
                 kFramesAllowed * kFrameMs + decodeMs}};
});

/// One of our programs in a window of its own, until this object goes.
class WindowedProgram {
public:
    WindowedProgram(const XDisplay& display, const QString& name, const QStringList& arguments = {}) {
        process_.setProcessEnvironment(display.environment());
        process_.start(QCoreApplication::applicationDirPath() + "/" + name, arguments);
        runProgram("xdotool",
                   {"search", "--sync", "--onlyvisible", "--pid", QString::number(process_.processId())},
                   display.environment());
        QThread::sleep(kSecondsToCalmDown);
    }

    ~WindowedProgram() {
        process_.terminate();
        process_.waitForFinished();
    }

    [[nodiscard]] double peakMegabytes() const { return figure("status", "VmHWM") / 1024; }
    [[nodiscard]] double bytesRead() const { return figure("io", "rchar"); }

private:
    [[nodiscard]] double figure(const QString& file, const QString& field) const {
        return processFigure(process_.processId(), file, field);
    }

    QProcess process_;
};

const Scenario memory("reader/memory", [] {
    Shelf shelf(sim::DeviceModel::Tablet);
    const QPoint cover = sim::Spot(shelf.app.the<TopTenItem>()).point.toPoint();
    // The simulator takes over the device: its storage, and its key by way of the plain file.
    writeFile(storagePath("device"), (shelf.backend.registerDevice() + "\nanonymous").toUtf8());
    writeFile(storagePath("certificate.pem"), shelf.backend.certificatePem());
    const QStringList arguments{"--storage", shelf.device.environment().storageDirectory,
                                "--config",  shelf.device.environment().configFile,
                                "--trust",   storagePath("certificate.pem")};

    const XDisplay display;
    const auto xdotool = [&](const QString& commands) {
        runProgram("xdotool", commands.split(' '), display.environment());
    };
    const double bare = WindowedProgram(display, "oblanto-bare-window").peakMegabytes();
    const WindowedProgram app(display, "oblanto-simulator", arguments);
    xdotool(
        QString("mousemove %1 %2 click 1 sleep %3").arg(cover.x()).arg(cover.y()).arg(kSecondsToCalmDown));

    const auto peakAfter = [&](int pages) {
        const double readBefore = app.bytesRead();
        for (int page = 0; page < pages; ++page) {
            xdotool(
                "mousemove 700 500 mousedown 1 sleep 0.04 mousemove 400 500 sleep 0.04 mousemove 100 500 "
                "sleep 0.04 mouseup 1 sleep 0.25");
        }
        if (app.bytesRead() - readBefore < 0.8 * pages * shelf.preview.size()) {
            throw Error("The simulator did not page through the issue");
        }
        return app.peakMegabytes();
    };
    const double early = peakAfter(kPages / 4);
    const double peak = peakAfter(kPages - kPages / 4);
    return Rows{{"Peak memory through 100 pages, against a bare window", "MB", peak, bare, 2.2},
                {"Peak memory through 100 pages, against the first 25", "MB", peak, early, 1.1}};
});

}  // namespace
}  // namespace oblanto::bench
