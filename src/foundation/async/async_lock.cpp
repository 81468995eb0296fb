/*
 * Queues each operation on the runner as a batch of one, so the next starts only once the promise
 * before it has settled.
 */
#include "foundation/async/async_lock.h"

#include <memory>
#include <utility>

namespace oblanto {
namespace {

class Turn : public AsyncRunnable {
public:
    explicit Turn(AsyncLock::Operation operation) : operation_(std::move(operation)) {}

    IPromise<> execute() override {
        return operation_().fails(whileAlive([this](const Fault& cause) { fault = cause; }));
    }

private:
    AsyncLock::Operation operation_;
};

}  // namespace

IPromise<> AsyncLock::run(Operation operation) {
    const auto turn = std::make_shared<Turn>(std::move(operation));
    const Deferred<> done;
    // The runner appends the unit to its fault, so the operation's own is preferred; ofRunner
    // serves when the operation throws.
    runner_.execute(turn).fullfills([done] { done.resolve(); }).fails([done, turn](const Fault& ofRunner) {
        done.reject(turn->fault.value_or(ofRunner));
    });
    return done.promise();
}

}  // namespace oblanto
