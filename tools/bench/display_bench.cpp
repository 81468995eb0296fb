
/*
 * Times the frames of a stage while its content moves, zooms, scrolls and fades, at pixel ratios
 * of 1 and 2. A Scene holds the device, the stage and two ways of painting; its frameTimes applies
 * a change, runs the device and paints the window, and then has the direct painter draw for
 * comparison. The row functions put content on the stage, describe each change by the frame's
 * number and set the times against the direct painter or the period of a frame.
 */
#include "core/app/resources.h"
#include "direct_frame.h"
#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/runtime/frame_loop.h"
#include "scenario.h"
#include "simulator/device/simulated_device.h"
#include "toolkit/graphics/graphics.h"
#include "toolkit/graphics/symbols.h"
#include "window_painter.h"

namespace oblanto::bench {
namespace {

constexpr int kFrames = 30;
constexpr QSize kCoverSize(324, 411);

/// A tablet-hd stage with the app's ground on it, painted as a window at `pixelRatio` paints it.
struct Scene {
    explicit Scene(double pixelRatio) : painter(pixelRatio) {
        Resources::setGraphics(std::make_shared<Graphics>(stage));
        cover(*stage.addChild(std::make_shared<SymbolSprite>(symbols::AppBackgroundGraphic)));
    }

    void cover(DisplayObject& object) const {
        object.setWidth(stage.width());
        object.setHeight(stage.height());
    }

    /// A grid of covers, four to the row.
    std::shared_ptr<Sprite> addCovers(int count) {
        auto grid = stage.addChild(std::make_shared<Sprite>());
        const QImage picture = pictureOf(kCoverSize).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < count; ++i) {
            const auto cell = grid->addChild(std::make_shared<Sprite>());
            cell->addChild(std::make_shared<Bitmap>(picture));
            // The remainder gives the column and the quotient the row: cell 5 is in column 1 of
            // row 1, at 30 + 380 = 410 and 30 + 450 = 480.
            cell->setPosition(QPoint(30 + i % 4 * 380, 30 + i / 4 * 450));
        }
        return grid;
    }

    /// The times of frames before each of which `change` gets the frame's number, from 1.
    std::vector<double> frameTimes(const std::function<void(int)>& change) {
        // Painted once untimed, so that the first measured frame does not carry the first painting
        // of the new content.
        painter.paint();
        std::vector<double> times;
        for (int frame = 1; frame <= kFrames; ++frame) {
            times.push_back(millisecondsOf([&] {
                change(frame);
                device.runFrames();
                painter.paint();
            }));
            // Outside the timed block, so the comparison adds nothing to our own times.
            direct.draw();
        }
        return times;
    }

    // Initialised in this order: the stage is looked up once the device exists, and the direct
    // painter takes its size from the stage.
    sim::SimulatedDevice device{sim::DeviceModel::TabletHd};
    Stage& stage = Stage::current();
    DirectFrames direct{stage.size()};
    WindowPainter painter;
};

Row frameRow(const QString& name, const std::vector<double>& times) {
    return {name + ", 90th percentile", "ms", percentile(times, 0.9), kFrameMs};
}

/// The rows of moving pages; a still stage paints nothing at any ratio, so only the first counts its frames.
Rows pageRows(double pixelRatio) {
    Scene scene(pixelRatio);
    const auto strip = scene.stage.addChild(std::make_shared<Sprite>());
    strip->addChild(std::make_shared<Bitmap>(pictureOf(kPageSize)));
    strip->addChild(std::make_shared<Bitmap>(pictureOf(kPageSize)))->setX(kPageSize.width());
    strip->setScale(kPageScale);
    const auto swipe = scene.frameTimes([&](int frame) { strip->setX(-kSwipeStep * frame); });
    // Read before the pinch, whose frames add 30 more direct times to the same list.
    const double floor = percentile(scene.direct.times(), 0.5);
    // Grows by 5.4 / 30 = 0.18 a frame, from 0.78 in the first to 6 in the last.
    const auto pinch = scene.frameTimes([&](int frame) { strip->setScale(0.6 + 5.4 * frame / kFrames); });

    Rows rows{{withPixelRatio("Frame with two moving pictures", pixelRatio), "ms", percentile(swipe, 0.5),
               floor, 1.5},
              frameRow(withPixelRatio("Frame of a pinch to 6 times", pixelRatio), pinch)};
    if (pixelRatio == 1) {
        // What the gestures set going may run out in this second, before the counting starts.
        scene.device.advance(1s);
        const qint64 framesBefore = FrameLoop::current().frameCount();
        scene.device.advance(10s);
        const auto stillFrames = static_cast<double>(FrameLoop::current().frameCount() - framesBefore);
        rows.push_back({"Frames of a still stage in 10 s", "frames", stillFrames, 0});
    }
    return rows;
}

Rows screenRows(double pixelRatio) {
    Scene scene(pixelRatio);
    const auto list = scene.addCovers(1000);
    list->setScrollRect(QRectF(QPointF(), scene.stage.size()));
    // Steps of 37.5 put every other frame on half a pixel; 30 frames scroll 1125 pixels.
    const auto scroll = scene.frameTimes(
        [&](int frame) { list->setScrollRect(QRectF(QPointF(0, 37.5 * frame), scene.stage.size())); });

    const auto next = scene.addCovers(16);
    const auto fade = scene.frameTimes([&](int frame) {
        // Runs from 1/31 to 30/31 and never reaches 0 or 1, so both grids are partly transparent
        // in each frame and neither can be left out of the painting.
        next->setAlpha(frame / (kFrames + 1.0));
        list->setAlpha(1 - next->alpha());
    });
    return Rows{frameRow(withPixelRatio("Frame of scrolling 1,000 cells", pixelRatio), scroll),
                frameRow(withPixelRatio("Frame of a cross-fade", pixelRatio), fade)};
}

const Scenario pages("display/pages", [] { return pageRows(1); });
const Scenario densePages("display/pages_at_2", [] { return pageRows(2); });
const Scenario screens("display/screens", [] { return screenRows(1); });
const Scenario denseScreens("display/screens_at_2", [] { return screenRows(2); });

}  // namespace
}  // namespace oblanto::bench
