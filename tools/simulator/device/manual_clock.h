#pragma once

#include "platform/runtime/clock.h"

namespace oblanto::sim {

/// A clock that stands still until it is advanced.
class ManualClock final : public Clock {
public:
    [[nodiscard]] Duration elapsed() const override { return elapsed_; }
    [[nodiscard]] QDateTime now() const override;
    void setNow(const QDateTime& now);

    /// Moves on to the first callback that is due by `limit`, and runs it and the others of that moment.
    /// Without one it moves to `limit` and returns false.
    bool stepUntil(Duration limit);

private:
    Duration elapsed_{};
    QDateTime start_ = QDateTime::currentDateTime();
};

}  // namespace oblanto::sim
