/*
 * Measures the frames of swipes, pinches and pans in the reader, the wait from a tap to the first
 * page, and the memory that reading a whole issue takes. A Shelf opens the issue once in its
 * constructor, so that measurements begin at the start screen with the issue at hand; its read and
 * leave go to the reader and back and wait for rest. FrameMeter moves the fingers and gathers
 * frame times until its report turns them into rows. The memory scenarios either drive a separate
 * program with xdotool or compare runs within this process.
 */
#include <QPainter>
#include <algorithm>
#include <iterator>

#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "platform/runtime/frame_loop.h"
#include "publisher/issues/test_issues.h"
#include "reader/reader.h"
#include "scenario.h"
#include "screens/view/start/top_ten_item.h"
#include "subscriber.h"
#include "windowed_program.h"

namespace oblanto::bench {
namespace {

constexpr int kPages = 100;
constexpr int kSecondsToCalmDown = 3;

/// A subscriber with one heavy issue downloaded.
struct Shelf : Subscriber {
    explicit Shelf(sim::DeviceModel model, const Holding& holding = {},
                   const publisher::Issue& issue = publisher::heavyIssue(1, kPages))
        : Subscriber(model, {issue}, holding), preview(issue.pages.front().preview) {
        // The first reading brings the download, so later ones find the issue there and measure no
        // transfer.
        read();
        leave();
    }

    void read() {
        hand.tap(app.the<TopTenItem>());
        restOn(segments::kReader);
    }

    void leave() {
        app.press(symbols::ButtonBackGraphic);
        restOn(segments::kStart);
    }

    // The first page's encoded preview. Its decoding is timed as part of a floor, and its length
    // tells how many bytes paging should read. It is kept as a value because the issue may be a
    // temporary of the constructor call.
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
        // All fingers are down before the first one moves, so two lines make one pinch and not two
        // drags.
        forEachFinger([&](const QLineF& way, int finger) { shelf_.hand.press(way.p1(), finger); });
        // Counted in double, so that the division gives a fraction. A swipe from 1200 to 400 in 15
        // frames is at 3 / 15 = 0.2 of its way in the third, at 1040.
        for (double frame = 1; frame <= frames; ++frame) {
            forEachFinger([&](const QLineF& way, int finger) {
                shelf_.hand.moveTo(way.pointAt(frame / frames), finger);
            });
            measureFrame();
        }
        forEachFinger([&](const QLineF&, int finger) { shelf_.hand.lift(finger); });
        // Ends when the frame loop comes to rest, so something that animated without end would
        // hold the measurement here.
        while (!FrameLoop::current().idle()) {
            measureFrame();
        }
    }

    void report(const QString& name, Rows& rows) {
        // Exchanging the lists for empty ones while reading them lets the next gesture start
        // afresh on the same meter.
        const double ours = percentile(std::exchange(ours_, {}), 0.99);
        rows.push_back(
            {name + ", 99th percentile", "ms", ours, percentile(std::exchange(direct_, {}), 0.99), 2});
        // The same figure a second time, now against the period of a frame instead of the direct
        // drawing.
        rows.push_back({name + ", against one frame", "ms", ours, kFrameMs});
    }

private:
    void measureFrame() {
        ours_.push_back(millisecondsOf([&] { shelf_.runFrame(); }));
        // Settled outside the timing, and before the pictures are gathered, so that the direct
        // drawing works on what the reader holds by then.
        shelf_.device.settle();
        const auto pictures = shelf_.app.all<Bitmap>(shelf_.app.the<Reader>().get());
        direct_.push_back(millisecondsOf([&] {
            QPainter painter(&target_);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (const auto& picture : pictures) {
                // Replaces the painter's transform instead of adding to it, since a global
                // transform already includes those of the parents.
                painter.setTransform(picture->globalTransform());
                painter.drawImage(0, 0, picture->image());
            }
        }));
    }

    Shelf& shelf_;
    // A screenshot serves as the canvas because it has the size of the stage; its content is
    // painted over.
    QImage target_ = Stage::current().screenshot();
    std::vector<double> ours_;
    std::vector<double> direct_;
};

/// The frames of gestures on a page; a page at rest paints nothing at any ratio, so only the first counts its
/// frames.
Rows gestureRows(double pixelRatio) {
    constexpr int kRounds = 20;
    Shelf shelf(sim::DeviceModel::TabletHd, {.pixelRatio = pixelRatio});
    shelf.read();
    FrameMeter meter(shelf);
    Rows rows;
    // Plays the rounds of a gesture and reports all their frames under one name.
    const auto measure = [&](const QString& name, const std::function<void()>& round) {
        for (int count = 0; count < kRounds; ++count) {
            round();
        }
        meter.report(withPixelRatio(name, pixelRatio), rows);
    };
    const auto swipe = [&] { meter.gesture({{1200, 700, 400, 700}}, 15); };
    // The fingers start 200 apart and end 600 apart, which makes the page three times as large.
    const auto zoomIn = [&] { meter.gesture({{668, 900, 468, 900}, {868, 900, 1068, 900}}, 20); };

    measure("Frame of a swipe", swipe);
    measure("Frame of a pinch", [&] {
        zoomIn();
        // From 800 apart to 160, a fifth, which more than undoes the threefold zoom, so that each
        // round can zoom in anew.
        meter.gesture({{368, 900, 688, 900}, {1168, 900, 848, 900}}, 20);
    });
    // A pan needs a page that is larger than the screen.
    zoomIn();
    measure("Frame of a pan", [&] {
        // There and back along the same line, so that the rounds do not drift towards an edge of
        // the page.
        meter.gesture({{1000, 1200, 600, 700}}, 15);
        meter.gesture({{600, 700, 1000, 1200}}, 15);
    });
    shelf.hand.rotate();
    shelf.restOn(segments::kReader);
    measure("Frame of a swipe between spreads", swipe);

    if (pixelRatio == 1) {
        rows.push_back({"Frames of a page at rest in 10 s", "frames", shelf.framesWhileLeftAlone(), 0});
    }
    return rows;
}

const Scenario frames("reader/frames", [] { return gestureRows(1); });
const Scenario denseFrames("reader/frames_at_2", [] { return gestureRows(2); });

// Times the way from the finger's lift to the first page item, frame by frame. The press and its
// frame come before the timing, and each run rests and goes back to the start screen, so that the
// next one begins at the same cover.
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
        shelf.restOn(segments::kReader);
        shelf.leave();
    }
    // Decoding the preview takes a different time on each machine, so it is measured here and
    // added to the frames allowed.
    const double decodeMs =
        medianMillisecondsOf(kRuns, [&] { std::ignore = QImage::fromData(shelf.preview); });
    return Rows{{"From the tap on a cover to its page", "ms", percentile(times, 0.5),
                 kFramesAllowed * kFrameMs + decodeMs}};
});

// Reads the issue in the simulator's own window, as a separate process whose peak memory can be
// set against that of an empty window. The shelf finds the place of the cover, which the mouse
// then clicks in the window.
const Scenario memory("reader/memory", [] {
    Shelf shelf(sim::DeviceModel::Tablet);
    const QPoint cover = sim::Spot(shelf.app.the<TopTenItem>()).point.toPoint();
    const WindowedProgram bare("oblanto-bare-window");
    const WindowedProgram app("oblanto-simulator", shelf.handOver());
    app.awaitFirstFrame();
    // QString::arg fills each occurrence of a marker, so the same pause stands before the click
    // and after it.
    app.xdotool(QString("sleep %3 mousemove %1 %2 click 1 sleep %3")
                    .arg(cover.x())
                    .arg(cover.y())
                    .arg(kSecondsToCalmDown));

    const auto peakAfter = [&](int pages) {
        const double readBefore = app.bytesRead();
        for (int page = 0; page < pages; ++page) {
            // Each page is one drag to the left, from 700 to 100 by way of 400, with a pause at
            // the end before the next.
            app.xdotool(
                "mousemove 700 500 mousedown 1 sleep 0.04 mousemove 400 500 sleep 0.04 mousemove 100 500 "
                "sleep 0.04 mouseup 1 sleep 0.25");
        }
        // Shows that the drags did turn pages, or the peak would say nothing. For 25 pages at
        // least 0.8 * 25 = 20 previews' worth of bytes must have been read.
        if (app.bytesRead() - readBefore < 0.8 * pages * shelf.preview.size()) {
            throw Error("The simulator did not page through the issue");
        }
        return app.peakMegabytes();
    };
    // The order counts: the first 25 pages come before the other 75, so the later peak covers the
    // whole issue.
    const double early = peakAfter(kPages / 4);
    const double peak = peakAfter(kPages - kPages / 4);
    return Rows{
        {"Peak memory through 100 pages, against a bare window", "MB", peak, bare.peakMegabytes(), 2.2},
        {"Peak memory through 100 pages, against the first 25", "MB", peak, early, 1.1}};
});

/// The memory of a run that shows the archive, on its side or upright, and then reads the issue through
/// upright.
ResidentMemory memoryOfArchiveThenPages(const publisher::Issue& issue, bool archiveOnItsSide) {
    constexpr int kPulls = 5;
    Shelf shelf(sim::DeviceModel::Phone, {.screen = kPhoneOfToday}, issue);
    // Taken while the phone is still upright, as the swipes further down are made upright too.
    const QSize stage = Stage::current().size();
    // The shelf is made before this call, so its download is not part of the measured run.
    return residentMemoryOf([&] {
        // Turned on the archive, which stays upright, and back before leaving it, so that no other screen is
        // laid out on its side.
        shelf.app.press(symbols::ButtonArchiveGraphic);
        shelf.restOn(segments::kInventory);
        if (archiveOnItsSide) {
            shelf.hand.rotate();
            shelf.restOn(segments::kInventory);
        }
        std::ignore = shelf.pullUp(kPulls);
        if (archiveOnItsSide) {
            shelf.hand.rotate();
            shelf.restOn(segments::kInventory);
        }
        shelf.app.press(symbols::ButtonBackGraphic);
        shelf.restOn(segments::kStart);
        shelf.read();
        // Starts from 1 because the first page is already open: 99 swipes lead through 100 pages.
        for (int page = 1; page < kPages; ++page) {
            shelf.hand.swipe(QPointF(stage.width() * 0.8, stage.height() / 2.0),
                             QPointF(stage.width() * 0.2, stage.height() / 2.0));
            shelf.restOn(segments::kReader);
        }
        // The index counts from 0, so the last page is 99. A swipe that did not turn the page
        // leaves it lower, and the run is given up.
        if (shelf.app.the<Reader>()->currentIndex() < kPages - 1) {
            throw Error("The reader did not page through the issue");
        }
    });
}

const Scenario memoryOnItsSide("reader/memory_on_its_side", [] {
    constexpr int kRunsEach = 5;
    // Made once and shared, so that all runs read the very same issue.
    const publisher::Issue issue = publisher::heavyIssue(1, kPages);
    // The first run in a process also fills what the process keeps for all runs.
    std::ignore = memoryOfArchiveThenPages(issue, false);
    std::vector<ResidentMemory> uprightRuns;
    std::vector<ResidentMemory> runsOnItsSide;
    // The two kinds take turns, so that a slow drift of the process's memory falls on both.
    for (int run = 0; run < kRunsEach; ++run) {
        runsOnItsSide.push_back(memoryOfArchiveThenPages(issue, true));
        uprightRuns.push_back(memoryOfArchiveThenPages(issue, false));
    }
    // Where a run starts varies by some 3 MB with what the runs before it left resident, as much as this row
    // is about, while the peaks of the runs lie within about half a megabyte. So each peak is measured from
    // the lowest start of them all.
    const auto lowestStart = [](const std::vector<ResidentMemory>& runs) {
        // Compares the runs by their starting memory and takes that value from the lowest. There
        // must be at least one run, since the minimum of an empty range is undefined.
        return std::ranges::min(runs, {}, &ResidentMemory::before).before;
    };
    const double base = std::min(lowestStart(uprightRuns), lowestStart(runsOnItsSide));
    // With a base of 100 MB, a run that peaks at 150 counts as 50, wherever it started itself.
    const auto addedTo = [base](const std::vector<ResidentMemory>& runs) {
        std::vector<double> added;
        std::ranges::transform(runs, std::back_inserter(added),
                               [base](const ResidentMemory& run) { return run.peak - base; });
        return added;
    };
    const std::vector<double> upright = addedTo(uprightRuns);
    const std::vector<double> onItsSide = addedTo(runsOnItsSide);
    // The upright runs are the floor, so the ratio of 1.05 allows the archive on its side 5 per
    // cent more added memory.
    return Rows{
        {"Memory added by the archive on a phone of 1080 × 1920 on its side and 100 pages, against the same "
         "upright",
         "MB", percentile(onItsSide, 0.5), percentile(upright, 0.5), 1.05}};
});

}  // namespace
}  // namespace oblanto::bench
