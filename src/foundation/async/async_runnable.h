#pragma once

#include <optional>

#include "foundation/async/promise.h"
#include "foundation/interfaces/i_disposable.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// A unit of asynchronous work. It keeps its results in its own fields (`outcome`, of the subclass's type),
/// and a runner passes on the unit itself.
class AsyncRunnable : public Owner, public IDisposable {
public:
    /// Starts the work. A unit that something else runs, such as an SQL statement, keeps this one.
    virtual IPromise<> execute() { return {}; }
    void dispose() override {}

    std::optional<Fault> fault;
};

/// The absence of work: what an empty batch resolves with.
class NullRunnable final : public AsyncRunnable {};

}  // namespace oblanto
