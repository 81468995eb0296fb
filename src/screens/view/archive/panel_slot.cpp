/*
 * Holds at most one panel, centred, and reserves room for it across the stage's width. setPanel()
 * swaps the panel but leaves the reserved area alone, so fitStage() has to follow it.
 */
#include "screens/view/archive/panel_slot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/stage.h"
#include "screens/view/components/network_state_display.h"
#include "toolkit/components/layout/interval.h"

namespace oblanto {
namespace {

constexpr Length kSideMargin = 1_mm;

}  // namespace

int PanelSlot::slotHeight() {
    return Interval{17_mm, 40_mm}.pixels();
}

void PanelSlot::setPanel(std::shared_ptr<Container> panel) {
    removeChildren();
    // The old panel has left the display by now, and the temporary keeps it alive until it is
    // disposed of.
    disposeIfPossible(std::exchange(panel_, std::move(panel)).get());
    if (panel_) {
        addChild(panel_);
    }
}

void PanelSlot::fitStage() {
    QSizeF size(Stage::current().stageWidth(), slotHeight());
    if (panel_) {
        panel_->draw();
        // With 308 pixels between the margins, a panel 400 wide is scaled by 0.77, and one 200
        // wide keeps its size.
        panel_->setScale(
            std::min(1.0, (size.width() - 2 * Units::mmToPx(kSideMargin)) / panel_->bounds().width()));
        // The offline badge must not cover the panel's corner.
        const double needed = panel_->height() + 2 * NetworkStateDisplay::current()->height();
        // A panel 100 high and a badge of 20 need 140, which leaves 20 above the centred panel.
        size.setHeight(std::max(size.height(), std::floor(needed)));
        panel_->setPosition(
            QPointF((size.width() - panel_->width()) / 2, (size.height() - panel_->height()) / 2).toPoint());
    }
    drawing().clear();
    // Gives the slot its size even while it holds no panel.
    drawing().fillRect({{0, 0}, size}, Qt::transparent);
}

}  // namespace oblanto
