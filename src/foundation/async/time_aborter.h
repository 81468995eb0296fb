#pragma once

#include <chrono>

#include "foundation/interfaces/i_abortable.h"
#include "platform/runtime/clock.h"

namespace oblanto {

/// Aborts its context, which owns it, when a time limit runs out.
class TimeAborter : public IAbortable {
public:
    static constexpr std::chrono::milliseconds NOT_RESTRICTED{-1};

    explicit TimeAborter(IAbortable& context, std::chrono::milliseconds timeLimitInMs = NOT_RESTRICTED)
        : context_(context), timeLimitInMs_(timeLimitInMs) {}

    /// Starts the full limit over.
    void start();
    void reset() { timeout_.disconnect(); }

    /// Aborts the context at once.
    void abort() override;

    /// Also stops a running limit.
    void setTimeLimitInMs(std::chrono::milliseconds limit);

private:
    IAbortable& context_;
    std::chrono::milliseconds timeLimitInMs_;
    ScopedConnection timeout_;
    Lifetime lifetime_;
};

}  // namespace oblanto
