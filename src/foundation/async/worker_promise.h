#pragma once

#include <type_traits>
#include <utility>

#include "foundation/async/promise.h"
#include "platform/runtime/worker.h"

namespace oblanto {

/// Runs `job` on `worker`. The promise resolves with what the job returns, is rejected with the Error that it
/// throws, and is abandoned when `lifetime` ends first.
template <class Job, class Result = std::invoke_result_t<Job&>>
auto runOn(Worker& worker, Lifetime& lifetime, Job job) {
    const std::conditional_t<std::is_void_v<Result>, Deferred<>, Deferred<Result>> deferred;
    worker.run(
        lifetime, std::move(job), [deferred](auto... result) { deferred.resolve(std::move(result)...); },
        [deferred](const Error& error) { deferred.reject(error); });
    return deferred.promise();
}

}  // namespace oblanto
