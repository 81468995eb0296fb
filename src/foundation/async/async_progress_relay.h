#pragma once

#include <utility>
#include <vector>

#include "foundation/interfaces/i_disposable.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Collects progress reports and hands them on, in order, at the next frame.
class AsyncProgressRelay : public IDisposable {
public:
    /// The current count and the total.
    [[nodiscard]] Signal<int, int>& progressSignal() { return progressSignal_; }

    void dispatchAsync(int current, int total);

    /// Delivers what is queued at once.
    void dispose() override { deliver(); }

private:
    void deliver();

    Signal<int, int> progressSignal_;
    std::vector<std::pair<int, int>> queued_;
    ScopedConnection tick_;
    Lifetime lifetime_;
};

}  // namespace oblanto
