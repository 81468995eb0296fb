#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/runtime/error.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Runs jobs off the main thread and delivers their results on it. With one thread, jobs run and report in
/// the order in which they were handed in.
///
/// Destroying a worker waits for the jobs that are running, so workers live as long as the run does.
class Worker {
public:
    explicit Worker(int threads = 1);
    ~Worker();

    /// Calls `job` on the worker, then `done` with its result, or `failed` with what it threw. Once
    /// `lifetime` has ended or the connection is cut neither is called, and a job that has not started never
    /// does. The job must own all that it touches.
    template <class Job, class Done>
    Connection run(Lifetime& lifetime, Job job, Done done, std::function<void(const Error&)> failed) {
        using Result = std::invoke_result_t<Job&>;
        if constexpr (std::is_void_v<Result>) {
            return submit(lifetime, std::move(job), std::move(done), std::move(failed));
        } else {
            auto result = std::make_shared<std::optional<Result>>();
            return submit(
                lifetime, [result, job = std::move(job)]() mutable { result->emplace(job()); },
                [result, done = std::move(done)]() mutable { done(std::move(**result)); }, std::move(failed));
        }
    }

private:
    struct Pool;

    Connection submit(Lifetime& lifetime, std::function<void()> job, std::function<void()> done,
                      std::function<void(const Error&)> failed);

    std::unique_ptr<Pool> pool_;
};

}  // namespace oblanto
