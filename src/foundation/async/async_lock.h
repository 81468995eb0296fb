#pragma once

#include <functional>

#include "foundation/async/async_runner.h"
#include "foundation/async/promise.h"

namespace oblanto {

/// Lets operations of several steps take turns, first come first served.
class AsyncLock {
public:
    using Operation = std::function<IPromise<>()>;

    /// Starts `operation` once all earlier ones have settled, at once if there are none, and settles as it
    /// does. The operation must settle, so whatever it belongs to is kept alive by it.
    IPromise<> run(Operation operation);

private:
    AsyncRunner runner_;
};

}  // namespace oblanto
