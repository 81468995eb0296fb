#pragma once

#include <functional>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace oblanto {

/// Calls an operation once after a delay, unless it is cancelled. It fires even if this handle is dropped.
class Timeout {
public:
    /// One that never fires.
    Timeout() = default;

    /// Fires unless `lifetime` ends first.
    Timeout(Duration delay, Lifetime& lifetime, std::function<void()> closure)
        : timer_(after(delay, lifetime, std::move(closure))) {}

    /// For a closure that owns all that it touches.
    Timeout(Duration delay, std::function<void()> closure)
        : Timeout(delay, Runtime::current().lifetime(), std::move(closure)) {}

    void cancel() { timer_.disconnect(); }

private:
    Connection timer_;
};

}  // namespace oblanto
