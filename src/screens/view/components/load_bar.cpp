/*
 * Strokes the same line twice, as track and as fill, and uncovers the fill with a mask as wide as
 * the progress. Each change of width or progress redraws all three shapes.
 */
#include "screens/view/components/load_bar.h"

#include <QLinearGradient>
#include <algorithm>

namespace oblanto {
namespace {

constexpr double kAlpha = 0.8;
constexpr QRgb kTrackColor = 0xAAABAC;
constexpr QRgb kFillTopColor = 0xFFFFFF;
constexpr QRgb kFillBottomColor = 0x302F31;
constexpr double kGradientTop = -1;

}  // namespace

LoadBar::LoadBar() {
    setAlpha(kAlpha);
    addChild(fill_);
    fill_->setMask(revealed_);
}

void LoadBar::setWidth(double width) {
    length_ = width;
    resize();
}

void LoadBar::setProgress(double fraction) {
    progress_ = fraction;
    resize();
}

void LoadBar::resize() {
    drawing().clear();
    fill_->drawing().clear();
    revealed_->drawing().clear();
    if (progress_ < 0) {
        return;
    }
    const double radius = THICKNESS / 2;
    // The round ends add a radius on each side: at length 100 the line runs from 5 to 95 and the
    // bar covers 0 to 100.
    const QLineF line(radius, 0, length_ - radius, 0);
    QLinearGradient gradient(0, kGradientTop, 0, kGradientTop + THICKNESS);
    gradient.setStops({{0, colorOf(kFillTopColor)}, {1, colorOf(kFillBottomColor)}});

    drawing().strokeLine(line, THICKNESS, colorOf(kTrackColor));
    fill_->drawing().strokeLine(line, THICKNESS, gradient);
    // At length 100, a progress of 0.3 uncovers 30 and one of 1.5 stops at 100.
    revealed_->drawing().fillRect({0, -radius, length_ * std::min(progress_, 1.0), THICKNESS}, Qt::black);
}

}  // namespace oblanto
