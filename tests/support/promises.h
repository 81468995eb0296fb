#pragma once

#include <stdexcept>
#include <tuple>

#include "foundation/async/promise.h"
#include "simulator/device/simulated_device.h"

namespace oblanto {

/// Runs the device until the promise has settled, and returns its first value if it has any. Throws, and so
/// fails the test, unless it resolves.
template <class... Values>
auto valueOf(sim::SimulatedDevice& device, const IPromise<Values...>& promise) {
    if (!device.runUntil([&] { return !promise.pending(); }) || !promise.outcome()) {
        throw Error("The promise didn't resolve: " + printedForm(promise.fault()));
    }
    if constexpr (sizeof...(Values) > 0) {
        return std::get<0>(*promise.outcome());
    }
}

/// The same for a promise that should be rejected.
template <class... Values>
Fault faultOf(sim::SimulatedDevice& device, const IPromise<Values...>& promise) {
    if (!device.runUntil([&] { return !promise.pending(); }) || !promise.fault()) {
        throw Error("The promise wasn't rejected");
    }
    return *promise.fault();
}

}  // namespace oblanto
