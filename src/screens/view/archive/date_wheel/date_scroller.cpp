/*
 * Fills three wheels and reads a date back from them. The year and month wheels decide how many
 * values the day wheel has, so they are filled first, and the days are counted again whenever
 * either of them comes to rest. The date itself is not stored but worked out from the wheels on
 * request.
 */
#include "screens/view/archive/date_wheel/date_scroller.h"

#include "platform/runtime/clock.h"

namespace oblanto {
namespace {

QStringList monthLabels() {
    return {"JAN", "FEB", "MAR", "APR", "MAJ", "JUN", "JUL", "AUG", "SEP", "OKT", "NOV", "DEC"};
}

QStringList numbersFrom(int first, int last) {
    QStringList numbers;
    for (int number = first; number <= last; ++number) {
        numbers.append(QString::number(number));
    }
    return numbers;
}

}  // namespace

DateScroller::DateScroller(std::optional<QDate> initial, std::optional<QDate> earliest,
                           std::optional<QDate> latest) {
    const QDate date = initial.value_or(runClock().now().toLocalTime().date());
    year_->setVals(
        numbersFrom(earliest.value_or(date.addYears(-1)).year(), latest.value_or(date.addYears(1)).year()));
    // A year outside the range on offer is ignored here, and the wheel stays on its first.
    year_->setCurrentValue(QString::number(date.year()));
    month_->setVals(monthLabels());
    month_->setCurrentValue(monthLabels().value(date.month() - 1));
    // The day wheel needs its values before a day can be chosen in it.
    updateDays();
    day_->setCurrentValue(QString::number(date.day()));

    month_->change().add(lifetime_, [this] { updateDays(); });
    year_->change().add(lifetime_, [this] { updateDays(); });
}

QDateTime DateScroller::getDate() const {
    // Index 0 is the 1st, so the index is the number of days to add.
    return firstOfMonth().addDays(day_->currentIndex()).startOfDay();
}

std::shared_ptr<Turbine> DateScroller::addWheel() {
    auto wheel = std::make_shared<Turbine>();
    // Measured before the wheel is added, so that it starts at the right edge of those before it.
    wheel->setX(bounds().width());
    return addChild(std::move(wheel));
}

QDate DateScroller::firstOfMonth() const {
    return {year_->currentValue().toInt(), month_->currentIndex() + 1, 1};
}

// From 31 January to a February of 28 days, setVals() takes the index from 30 back to 27, which is
// the 28th.
void DateScroller::updateDays() {
    // New values would make the wheel blink.
    if (const int days = firstOfMonth().daysInMonth(); days != day_->values().size()) {
        day_->setVals(numbersFrom(1, days));
    }
}

}  // namespace oblanto
