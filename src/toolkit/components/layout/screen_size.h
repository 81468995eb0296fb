#pragma once

#include <QString>
#include <optional>

#include "foundation/utils/units.h"
#include "toolkit/components/layout/interval.h"

namespace oblanto {

/// The physical size of the screen's short side, and the scaling that follows from it. Turning the device or
/// resizing the stage changes nothing here.
class ScreenSize {
public:
    enum class Type { Phone, Tablet };
    static constexpr Type TYPE_PHONE = Type::Phone;
    static constexpr Type TYPE_TABLET = Type::Tablet;

    /// A short side below this is a phone's.
    static constexpr Length THRESHOLD = 80_mm;

    [[nodiscard]] static const ScreenSize& current();

    /// Measures the screen. Without a type, it takes the one that the measure gives.
    explicit ScreenSize(std::optional<Type> type = std::nullopt);

    [[nodiscard]] Type type() const { return type_; }
    [[nodiscard]] bool isPhone() const { return type_ == TYPE_PHONE; }
    [[nodiscard]] Length physicalSize() const { return physicalSize_; }

    /// From 0 on the smallest supported screen to 1 on the largest, in thousandths.
    [[nodiscard]] double scaleFactor() const { return scaleFactor_; }

    /// The whole pixels that `interval` comes to on this screen.
    [[nodiscard]] int scaleFromInterval(const Interval& interval) const;

    [[nodiscard]] QString toString() const;

private:
    Length physicalSize_;
    double scaleFactor_;
    Type type_;
};

/// "phone" or "tablet".
[[nodiscard]] QString nameOf(ScreenSize::Type type);

}  // namespace oblanto
