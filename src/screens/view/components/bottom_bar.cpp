#include "screens/view/components/bottom_bar.h"

#include <algorithm>
#include <cmath>

#include "toolkit/components/containers/builders.h"
#include "toolkit/components/layout/interval.h"

namespace oblanto {

BottomBar::BottomBar(DisplayObjects left, DisplayObjects right)
    : left_(boxOf(rowOf(std::move(left), {.left = buttonMargin()}), {.left = 0})),
      right_(boxOf(rowOf(std::move(right), {.right = buttonMargin()}), {.right = 0})) {
    setLayout(LayoutDefinition::all(0));
    setItem(rowOf({left_, right_}));
    // A touch between the buttons is a touch on the bar.
    for (const auto& frame : DisplayObjects{item(), left_, left_->item(), right_, right_->item()}) {
        frame->setTouchEnabled(false);
    }
}

int BottomBar::barHeight() {
    return Interval{10_mm, 16_mm}.pixels();
}

int BottomBar::buttonMargin() {
    return Interval{1_mm, 4_mm}.pixels();
}

void BottomBar::fitStage() {
    setSize(100_pct, barHeight());
    // Three buttons may need more than half of a narrow phone's width.
    drawIfPossible(*right_->item());
    right_->setWidth(std::max(std::floor(width() / 2), right_->item()->width()));
    left_->setWidth(width() - right_->width());
}

}  // namespace oblanto
