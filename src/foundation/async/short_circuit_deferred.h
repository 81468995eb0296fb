#pragma once

#include "foundation/async/promise.h"
#include "foundation/async/timeout.h"

namespace oblanto {

/// A deferred that settles on the next timer tick, for a result that is known at once but whose listeners
/// should run only after the producing call has returned. Until then, the last call wins.
template <class... Values>
class ShortCircuitDeferred : public Deferred<Values...> {
public:
    IPromise<Values...> resolve(Values... values) {
        return schedule([=](const Deferred<Values...>& deferred) { deferred.resolve(values...); });
    }

    IPromise<Values...> reject(const Fault& fault = {}) {
        return schedule([fault](const Deferred<Values...>& deferred) { deferred.reject(fault); });
    }

private:
    template <class Settlement>
    IPromise<Values...> schedule(Settlement settle) {
        timeout_.cancel();
        timeout_ = Timeout(0ms, [settle, deferred = Deferred<Values...>(*this)] { settle(deferred); });
        return this->promise();
    }

    Timeout timeout_;
};

}  // namespace oblanto
