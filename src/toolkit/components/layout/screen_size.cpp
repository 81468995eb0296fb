/*
 * Measures the device's short side at construction and derives the scale factor from it, and the
 * type too unless one is given. Intervals are then converted by going from their smaller end
 * towards the larger by that factor.
 */
#include "toolkit/components/layout/screen_size.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/runtime/type_name.h"
#include "toolkit/components/layout/limit.h"

namespace oblanto {

namespace {

constexpr Interval supportedSizeInterval{50_mm, 135_mm};
constexpr double kMmPerInch = 25.4;
constexpr double kMmPerUnit = 0.01;
constexpr int kFactorDecimals = 3;

Length shortSideOf(const DeviceInfo& device) {
    const int pixels = std::min(device.screenResolution.width(), device.screenResolution.height());
    // 1000 pixels at 250 dpi are 4 inches, or 101.6 mm, kept as about 10160 hundredths; the cast
    // drops any fraction.
    return Length::hundredthsOfMm(static_cast<int>(pixels / device.screenDpi * kMmPerInch / kMmPerUnit));
}

double scaleFactorOf(Length shortSide) {
    const double smallest = supportedSizeInterval.min.payload();
    // A short side of 92.5 mm lies halfway and gives 0.5. One of 40 mm gives about -0.118, which
    // the limit raises to 0.
    const double factor = (shortSide.payload() - smallest) / (supportedSizeInterval.max.payload() - smallest);
    return limit(Units::decimalRound(factor, kFactorDecimals), 0, 1);
}

}  // namespace

const ScreenSize& ScreenSize::current() {
    return runLocal<ScreenSize>();
}

// Members are initialised in the order of their declaration, so `physicalSize_` has to stay
// declared before the two that are computed from it.
ScreenSize::ScreenSize(std::optional<Type> type)
    : physicalSize_(shortSideOf(Runtime::current().device())),
      scaleFactor_(scaleFactorOf(physicalSize_)),
      type_(type.value_or(physicalSize_.payload() < THRESHOLD.payload() ? TYPE_PHONE : TYPE_TABLET)) {}

int ScreenSize::scaleFromInterval(const Interval& interval) const {
    const int smallest = Units::mmToPx(interval.min);
    // Ends of 10 and 20 pixels with a factor of 0.55 give 15.5, which is cut to 15.
    return static_cast<int>(smallest + scaleFactor_ * (Units::mmToPx(interval.max) - smallest));
}

QString ScreenSize::toString() const {
    return QString("{ [%1], type=%2, physicalSize=%3, scaleFactor=%4 }")
        .arg(qualifiedClassName(typeid(ScreenSize)), nameOf(type_), physicalSize_.toString(),
             QString::number(scaleFactor_));
}

QString nameOf(ScreenSize::Type type) {
    return type == ScreenSize::TYPE_PHONE ? "phone" : "tablet";
}

}  // namespace oblanto
