/*
 * Turns a column of values under a fixed selection line. setVals() only notes the values; build()
 * runs on the next tick, lays out enough copies of the column and opens the wheel to touch. From
 * then on a drag sets the speed, its end starts a glide, and the glide's end snaps to a row,
 * stores its index and dispatches the change. Movement goes through turnTo(), which does nothing
 * while period_ is 0.
 */
#include "screens/view/archive/date_wheel/turbine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/touch_input.h"
#include "platform/runtime/frame_loop.h"
#include "screens/view/archive/date_wheel/text_area.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

/// Where the middle of the chosen row rests.
constexpr double kSelectionLine = 27;
/// In pixels per frame.
constexpr double kRestingSpeed = 0.5;

}  // namespace

Turbine::Turbine() : SymbolSprite(symbols::Turbine), container_(namedChild("container")) {
    setScrollRect(bounds());
    setTouchChildren(false);
    container_->setX(bounds().center().x());
}

void Turbine::setVals(QStringList values) {
    container_->removeChildren();
    period_ = 0;
    values_ = std::move(values);
    // The last index is what gets clamped, with the old index as its upper bound: 28 values and
    // index 30 give 27, and an empty list gives 0.
    currentIndex_ = std::clamp(static_cast<int>(values_.size()) - 1, 0, currentIndex_);
    building_ = onTick(lifetime_, [this] { build(); });
}

void Turbine::setCurrentValue(const QString& value) {
    if (const auto index = values_.lastIndexOf(value); index >= 0) {
        currentIndex_ = static_cast<int>(index);
        showCurrentValue();
    }
}

void Turbine::activate() {
    touchBegin_ = touchBegin().add(lifetime_, [this](const TouchEvent& touch) { beginDrag(touch); });
}

void Turbine::destroy() {
    lifetime_.end();
    container_->removeChildren();
}

void Turbine::build() {
    // Without this the columns would be added again in each frame.
    building_.disconnect();
    if (values_.isEmpty()) {
        return;
    }
    period_ = container_->addChild(std::make_shared<TextArea>(values_))->period();
    // Two copies fill the window at every position, unless there are only a few values.
    for (int copy = 1; (copy - 1) * period_ < turbineHeight() + rowPitch(); ++copy) {
        // The extra columns together cover the window's height plus one row. With a period of 40,
        // rows of 10 and a window of 54 they go to 40 and 80.
        container_->addChild(std::make_shared<TextArea>(values_))->setY(copy * period_);
    }
    showCurrentValue();
    activate();
}

void Turbine::showCurrentValue() {
    turnTo(kSelectionLine - rowPitch() * currentIndex_);
}

void Turbine::turnTo(double y) {
    if (period_ > 0) {
        // Brings y into the range above -period_ and up to 0: with a period of 100, 27 becomes -73
        // and -120 becomes -20.
        container_->setY(y - period_ * std::ceil(y / period_));
    }
}

void Turbine::beginDrag(const TouchEvent& touch) {
    // A second finger is ignored until the first is released.
    if (dragEnd_.connected()) {
        return;
    }
    lastTouchY_ = globalToLocal(touch.stagePosition).y();
    TouchInput& input = TouchInput::current();
    dragMove_ = input.moved().add(lifetime_, [this, id = touch.touchId](const Finger& finger) {
        if (finger.id == id) {
            const double y = globalToLocal(finger.position).y();
            speed_ = y - std::exchange(lastTouchY_, y);
            turnTo(container_->y() + speed_);
        }
    });
    dragEnd_ = input.released().add(lifetime_, [this, id = touch.touchId](const Finger& finger) {
        if (finger.id == id) {
            endDrag();
        }
    });
}

void Turbine::endDrag() {
    dragMove_.disconnect();
    dragEnd_.disconnect();
    if (!gliding_.connected()) {
        gliding_ = onTick(lifetime_, [this] { glide(); });
    }
}

void Turbine::glide() {
    turnTo(container_->y() + speed_);
    // A speed of 4 falls to 3.5, then to 3.06, and below the resting speed in the 16th frame.
    speed_ *= DAMP / (DAMP + 1);
    if (std::abs(speed_) < kRestingSpeed) {
        gliding_.disconnect();
        speed_ = 0;
        snap();
    }
}

void Turbine::snap() {
    if (period_ > 0) {
        // The row whose middle is nearest the selection line: the last one whose middle lies above the
        // line half a row lower.
        const double snapLine = kSelectionLine + rowPitch() / 2;
        // y is at most 0, so the quotient is positive and the cast rounds it down. With 31 rows of
        // 20 and y at -610, (37 + 610) / 20 gives 32, which wraps to row 1.
        currentIndex_ =
            static_cast<int>((snapLine - container_->y()) / rowPitch()) % static_cast<int>(values_.size());
        showCurrentValue();
    }
    // Comes after the index is stored, because the date's listeners read it.
    change_.dispatch();
}

}  // namespace oblanto
