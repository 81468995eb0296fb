/*
 * Measures the toolkit without the app: laying out a grid of cells, making HTML labels, and
 * scrolling a thousand cells. Each scenario first creates a simulated device, on whose stage a
 * grid then places itself. The scrolling moves a finger step by step, times each frame and
 * compares the cells painted with those in view, which shows whether cells outside the view cost
 * any painting.
 */
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/stage.h"
#include "scenario.h"
#include "simulator/device/simulated_device.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/components/containers/scroll_container.h"
#include "toolkit/components/label.h"

namespace oblanto::bench {
namespace {

constexpr int kRuns = 15;
constexpr QRectF kCover(0, 0, 324, 410);

QString captionOf(int issue) {
    return QString("<b>Nr %1</b> / 2024-05-17").arg(issue);
}

/// A plain cover with a caption, which counts how often it is painted.
class Cell : public Sprite {
public:
    explicit Cell(int issue) {
        // Steps of 37 degrees give neighbours clearly different hues and wrap at 360: issue 10
        // gets 370 % 360 = 10.
        drawing().fillRect(kCover, QColor::fromHsv(issue * 37 % 360, 120, 200));
        addChild(oneLine<HtmlLabel>(captionOf(issue)))->setY(kCover.bottom());
    }

    // Mutable because painting is const. The scrolling scenario sets it back to 0 after every
    // frame.
    mutable int paints = 0;

protected:
    void paintOwn(QPainter& painter) const override {
        ++paints;
        Sprite::paintOwn(painter);
    }
};

/// A grid of cells that fills the stage and scrolls.
struct Grid {
    // The row's wrap width and the scroller's size are set before the first layout, which depends
    // on them.
    explicit Grid(int count) {
        for (int issue = 0; issue < count; ++issue) {
            cells.push_back(std::make_shared<Cell>(issue));
        }
        row->setWrapWidth(Stage::current().stageWidth());
        scroller->setSize(Stage::current().stageWidth(), Stage::current().stageHeight());
        scroller->draw();
        Stage::current().addChild(scroller);
        layOut();
    }
    // Takes the grid off the stage, so that the next one on the same device is measured without
    // the earlier one's cells.
    ~Grid() { scroller->removeFromParent(); }

    // Hands over the same cells again and repeats the whole layout, so it can be called any number
    // of times. The children are virtualized last, when the row has been drawn and the scroller
    // laid out.
    void layOut() const {
        scroller->setVirtualChildren(cells);
        row->setItems(cells);
        row->setHeight(Stage::current().stageHeight());
        row->draw();
        scroller->layoutItem();
        scroller->virtualizeChildren();
    }

    DisplayObjects cells;
    // Has to stay declared before the scroller, whose initialiser takes the row.
    std::shared_ptr<HContainer> row = rowOf(DisplayObjects(), LayoutDefinition::all(2_mm));
    std::shared_ptr<ScrollContainer> scroller =
        std::make_shared<ScrollContainer>(ScrollContainer::SCROLL_VERTICAL, row);
};

// Making the cells and their first layout happen in the constructor, outside the timed calls; the
// median covers repeated layouts alone.
double layoutMilliseconds(int count) {
    const Grid grid(count);
    return medianMillisecondsOf(kRuns, [&] { grid.layOut(); });
}

const Scenario layout("toolkit/layout", [] {
    const sim::SimulatedDevice device(sim::DeviceModel::TabletHd);
    // Four times the cells may take up to five times as long: linear growth gives about 4 and
    // passes, quadratic growth would give about 16.
    const double thousand = layoutMilliseconds(1000);
    return Rows{{.name = "lay out 4,000 cells in a wrapping row, against 1,000",
                 .unit = "ms",
                 .ours = layoutMilliseconds(4000),
                 .floor = thousand,
                 .ratio = 5}};
});

const Scenario captions("toolkit/captions", [] {
    const sim::SimulatedDevice device(sim::DeviceModel::TabletHd);
    const double ours = medianMillisecondsOf(3, [] {
        for (int issue = 0; issue < 1000; ++issue) {
            // Asking for the width makes measuring the text part of the timed work; the value
            // itself isn't needed.
            static_cast<void>(oneLine<HtmlLabel>(captionOf(issue))->width());
        }
    });
    return Rows{{.name = "make and measure 1,000 HTML labels", .unit = "ms", .ours = ours, .floor = 100}};
});

const Scenario scrolling("toolkit/scrolling", [] {
    sim::SimulatedDevice device(sim::DeviceModel::TabletHd);
    const Grid grid(1000);
    Stage& stage = Stage::current();
    // Starts 100 above the bottom edge, so that nearly the whole height is left for one long drag.
    QPointF finger(200, stage.stageHeight() - 100);
    device.hand().press(finger);

    std::vector<double> frames;
    int painted = 0;
    int inView = 0;
    // The finger moves up by 40 before each frame and stops short of the top edge. On a stage 2048
    // high it starts at 1948 and makes 48 moves, the last one to 28.
    while ((finger.ry() -= 40) > 0) {
        device.hand().moveTo(finger);
        frames.push_back(millisecondsOf([&] {
            device.runFrames();
            static_cast<void>(stage.frame());
        }));
        for (const auto& cell : grid.cells) {
            // A cell counts once per frame however often it was painted, and its counter is
            // cleared for the next frame.
            painted += std::exchange(static_cast<Cell&>(*cell).paints, 0) > 0 ? 1 : 0;
            inView += cell->boundsIn(stage).intersects(QRectF({0, 0}, stage.size())) ? 1 : 0;
        }
    }
    // Both totals are divided by the same number of frames. With the default ratio of 1, the cells
    // painted per frame may not outnumber those in view: 30 against 30 passes, 31 doesn't.
    const auto perFrame = [&](int total) { return total / static_cast<double>(frames.size()); };
    return Rows{{.name = "cells painted per frame, scrolling 1,000, against those in view",
                 .unit = "cells",
                 .ours = perFrame(painted),
                 .floor = perFrame(inView)},
                {.name = "a frame of scrolling 1,000 captioned cells, 95th percentile",
                 .unit = "ms",
                 .ours = percentile(frames, 0.95),
                 .floor = kFrameMs}};
});

}  // namespace
}  // namespace oblanto::bench
