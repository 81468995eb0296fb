#include <algorithm>

#include "core/app/resources.h"
#include "core/modal/i_modal_resolver.h"
#include "core/navigation/segments.h"
#include "direct_frame.h"
#include "platform/display/stage.h"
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

    bool operator()(const QImage& screen) const {
        return std::ranges::all_of(
            columns_, [&](const QRect& column) { return screen.copy(column) == expected_.copy(column); });
    }

private:
    QImage expected_ = Stage::current().screenshot();
    std::vector<QRect> columns_;
};

const Scenario startUp("shell/start_up", [] {
    constexpr int kRuns = 9;
    Subscriber user(sim::DeviceModel::Tablet, issuesWithCovers(kIssues, kLargeCoverSize));
    const CoverCheck showsCovers(user.app);
    std::vector<double> bare;
    std::vector<double> ours;
    for (int run = 0; run < kRuns; ++run) {
        bare.push_back(WindowedProgram("oblanto-bare-window").awaitFirstFrame());
        ours.push_back(WindowedProgram("oblanto-simulator", user.handOver()).awaitScreen(showsCovers));
    }
    return Rows{{"From process start to covers, less the fade, against a bare window", "ms",
                 percentile(ours, 0.5) - kFadeMs, percentile(bare, 0.5), 4}};
});

/// The frames of a dialog coming up; a still screen paints nothing at any ratio, so only the first counts its
/// frames.
Rows dialogRows(double pixelRatio) {
    constexpr int kRounds = 20;
    Subscriber user(sim::DeviceModel::TabletHd, issuesWithCovers(kIssues, kLargeCoverSize), pixelRatio);
    Rows rows;
    if (pixelRatio == 1) {
        rows.push_back(
            {"Frames of the still start screen in 10 s", "frames", user.framesWhileLeftAlone(), 0});
    }

    DirectFrames direct(Stage::current().size());
    std::vector<double> frames;
    for (int round = 0; round < kRounds; ++round) {
        const DialogHandle question = user.app.get<IModalResolver>()->requestConfirm(
            ModalArgs(messageFor(DictionaryKeys::downloadOutOfStorage)));
        while (!FrameLoop::current().idle()) {
            frames.push_back(millisecondsOf([&] { user.runFrame(); }));
            direct.draw();
        }
        user.app.press(symbols::ButtonRejectGraphic);
        user.restOn(segments::kStart);
    }
    const double ours = percentile(frames, 0.99);
    const QString name = withPixelRatio("Frame of a dialog coming up", pixelRatio);
    rows.push_back({name + ", 99th percentile", "ms", ours, percentile(direct.times(), 0.5), 4});
    rows.push_back({name + ", against one frame", "ms", ours, kFrameMs});
    return rows;
}

const Scenario dialog("shell/dialog", [] { return dialogRows(1); });
const Scenario denseDialog("shell/dialog_at_2", [] { return dialogRows(2); });

}  // namespace
}  // namespace oblanto::bench
