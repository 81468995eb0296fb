/*
 * Measures the app's start and the frames in which a dialog comes up. For the start, a logged-in
 * subscriber hands its storage to a separate simulator process, whose window is watched until it
 * shows the same covers as the subscriber's own stage. For dialogs, the app runs in this process:
 * each round opens a confirmation, times frames until the frame loop is idle, rejects it and waits
 * for rest. Directly drawn frames, a bare window or the upright device give the figures to compare
 * with.
 */
#include <algorithm>

#include "core/app/resources.h"
#include "core/modal/i_modal_resolver.h"
#include "core/navigation/segments.h"
#include "direct_frame.h"
#include "platform/display/stage.h"
#include "platform/input/orientation.h"
#include "platform/runtime/frame_loop.h"
#include "scenario.h"
#include "screens/view/components/cover/publication_cover_image.h"
#include "subscriber.h"
#include "windowed_program.h"

namespace oblanto::bench {
namespace {

constexpr int kIssues = 24;
constexpr QSize kLargeCoverSize{649, 822};
constexpr double kFadeMs = 200;

/// Tells whether a screen shows the covers that are on the stage now, fully faded in.
class CoverCheck {
public:
    // Has to be made while the covers are at rest on the stage, as the screenshot taken then is
    // what later screens must match. Each cover is represented by a column one pixel wide through
    // its middle, cut to the part in view; covers wholly outside are left out. Without a single
    // column every screen would match, hence the error.
    explicit CoverCheck(const sim::AppDriver& app) {
        for (const auto& cover : app.all<PublicationCoverImage>()) {
            const QRect area = cover->boundsIn(Stage::current()).toRect() & expected_.rect();
            if (!area.isEmpty()) {
                columns_.push_back({area.center().x(), area.top(), 1, area.height()});
            }
        }
        if (columns_.empty()) {
            throw Error("The start screen shows no cover");
        }
    }

    // The pixels must be equal, so a cover that is still fading in doesn't count as shown.
    bool operator()(const QImage& screen) const {
        return std::ranges::all_of(
            columns_, [&](const QRect& column) { return screen.copy(column) == expected_.copy(column); });
    }

private:
    // Initialised before the constructor's body runs, which already needs its bounds.
    QImage expected_ = Stage::current().screenshot();
    std::vector<QRect> columns_;
};

const Scenario startUp("shell/start_up", [] {
    constexpr int kRuns = 9;
    Subscriber user(sim::DeviceModel::Tablet, issuesWithCovers(kIssues, kLargeCoverSize));
    const CoverCheck showsCovers(user.app);
    std::vector<double> bare;
    std::vector<double> ours;
    // The two programs take turns, so that a change in the machine's load during the run weighs on
    // both medians.
    for (int run = 0; run < kRuns; ++run) {
        bare.push_back(WindowedProgram("oblanto-bare-window").awaitFirstFrame());
        ours.push_back(WindowedProgram("oblanto-simulator", user.handOver()).awaitScreen(showsCovers));
    }
    // The check waits for the fade to end, so its 200 ms come off. With medians of 800 ms for the
    // app and 160 ms for the bare window, 600 ms stand against a limit of 640.
    return Rows{{"From process start to covers, less the fade, against a bare window", "ms",
                 percentile(ours, 0.5) - kFadeMs, percentile(bare, 0.5), 4}};
});

/// The frames of a dialog coming up over a screen; a still screen paints nothing at any ratio, so only the
/// first counts its frames. Against the same upright, every other round holds the device upright.
Rows dialogRows(sim::DeviceModel model, const Holding& holding, const QString& name,
                const QString& over = segments::kStart, bool againstUpright = false) {
    constexpr int kRounds = 20;
    Subscriber user(model, issuesWithCovers(kIssues, kLargeCoverSize), holding);
    // The subscriber starts out on the start screen, so the archive has to be opened before a
    // dialog can come up over it.
    if (over == segments::kInventory) {
        user.app.press(symbols::ButtonArchiveGraphic);
        user.restOn(over);
    }
    Rows rows;
    if (model == sim::DeviceModel::TabletHd && holding.pixelRatio == 1) {
        // With a floor of 0 the goal is met only if no frame runs at all. The count comes before
        // the first dialog, while the screen is still untouched.
        rows.push_back(
            {"Frames of the still start screen in 10 s", "frames", user.framesWhileLeftAlone(), 0});
    }

    DirectFrames direct(Stage::current().size());
    std::vector<double> frames;
    std::vector<double> upright;
    // Twice the rounds when comparing, so that each way of holding still gets 20: even rounds as
    // `holding` says, odd ones upright.
    for (int round = 0; round < (againstUpright ? 2 : 1) * kRounds; ++round) {
        const bool held = !againstUpright || round % 2 == 0;
        // Turns the device only when it isn't yet held as this round wants it. The rest afterwards
        // keeps the frames of the turn out of the samples.
        if (isLandscape(Orientation::current().heldSize()) != (held && holding.onItsSide)) {
            user.hand.rotate();
            user.restOn(over);
        }
        const DialogHandle question = user.app.get<IModalResolver>()->requestConfirm(
            ModalArgs(messageFor(DictionaryKeys::downloadOutOfStorage)));
        // Frames are timed one by one until nothing is left to run, so the number of samples
        // follows from the length of the animation.
        while (!FrameLoop::current().idle()) {
            (held ? frames : upright).push_back(millisecondsOf([&] { user.runFrame(); }));
            // A direct frame is drawn next to each held one, outside the timed call, so that both
            // are sampled under like conditions.
            if (held) {
                direct.draw();
            }
        }
        // The dialog must be gone and the screen at rest before the next round, or its closing
        // frames would be counted as opening ones.
        user.app.press(symbols::ButtonRejectGraphic);
        user.restOn(over);
    }
    const double ours = percentile(frames, 0.99);
    // The slow end of our frames is set against the median direct frame: if that takes 2 ms, the
    // 99th percentile may reach 8 ms.
    rows.push_back({name + ", 99th percentile", "ms", ours, percentile(direct.times(), 0.5), 4});
    rows.push_back({name + ", against one frame", "ms", ours, kFrameMs});
    if (againstUpright) {
        rows.push_back({name + ", median against the same upright", "ms", percentile(frames, 0.5),
                        percentile(upright, 0.5), 1.2});
    }
    return rows;
}

Rows dialogRows(double pixelRatio) {
    return dialogRows(sim::DeviceModel::TabletHd, {.pixelRatio = pixelRatio},
                      withPixelRatio("Frame of a dialog coming up", pixelRatio));
}

/// Over the archive of phones held on their side, which keep it upright and so turned in the window.
Rows dialogRowsOnItsSide(const Holding& holding) {
    // Only a holding with a screen of its own asks for the upright comparison, and with it for the
    // doubled rounds.
    return dialogRows(
        sim::DeviceModel::Phone, holding,
        "Frame of a dialog coming up over the archive " + onDevice(sim::DeviceModel::Phone, holding),
        segments::kInventory, holding.screen.has_value());
}

const Scenario dialog("shell/dialog", [] { return dialogRows(1); });
const Scenario denseDialog("shell/dialog_at_2", [] { return dialogRows(2); });
const Scenario dialogOnItsSide("shell/dialog_on_its_side",
                               [] { return dialogRowsOnItsSide({.onItsSide = true}); });
const Scenario largeDialogOnItsSide("shell/dialog_on_its_side_1080", [] {
    return dialogRowsOnItsSide({.onItsSide = true, .screen = kPhoneOfToday});
});

}  // namespace
}  // namespace oblanto::bench
