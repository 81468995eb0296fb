#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "screens/view/archive/date_wheel/turbine.h"

namespace oblanto {

/// Asks for a date with three wheels: day, month and year. It always holds a day of the calendar: one that a
/// newly chosen month doesn't have becomes that month's last.
class DateScroller : public Sprite {
public:
    /// The initial date is today unless given. The years on offer run from `earliest`'s to `latest`'s, by
    /// default from the one before the initial date's to the one after it.
    explicit DateScroller(std::optional<QDate> initial = std::nullopt,
                          std::optional<QDate> earliest = std::nullopt,
                          std::optional<QDate> latest = std::nullopt);

    /// The start of the chosen day, in the device's time zone.
    [[nodiscard]] QDateTime getDate() const;

private:
    [[nodiscard]] std::shared_ptr<Turbine> addWheel();
    [[nodiscard]] QDate firstOfMonth() const;
    void updateDays();

    std::shared_ptr<Turbine> day_ = addWheel();
    std::shared_ptr<Turbine> month_ = addWheel();
    std::shared_ptr<Turbine> year_ = addWheel();
};

}  // namespace oblanto
