/*
 * Sets up and tears down the one runtime that `current` returns, and routes escaped exceptions to
 * it. The destructor abandons waiting work, announces the exit while the locals still exist, then
 * frees them newest first. `running` is cleared last, so destructors can still reach the runtime.
 */
#include "platform/runtime/runtime.h"

#include <QtGlobal>

#include "platform/signals/owner.h"

namespace oblanto {
namespace {

Runtime* running = nullptr;

}  // namespace

Runtime::Runtime(Environment environment) : environment_(std::move(environment)) {
    // Throwing here skips the destructor, so `running` goes on naming the first runtime.
    if (running) {
        throw IllegalOperationError("Another runtime is still running");
    }
    running = this;
}

Runtime::~Runtime() {
    Owner::abandonAllWork();
    guarded([this] { exiting_.dispatch(); });
    // A destructor may start work or use a local again, so this goes on until nothing is left.
    while (true) {
        lifetime_.end();
        Owner::abandonAllWork();
        if (creationOrder_.empty()) {
            break;
        }
        const std::type_index newest = creationOrder_.back();
        // Taken off both lists before it is destroyed, so a destructor that asks for the same type
        // gets a new object, which a later round frees.
        creationOrder_.pop_back();
        const auto destroyed = locals_.extract(newest);
    }
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running) {
        qFatal("No runtime is running");
    }
    return *running;
}

void Runtime::reportUncaught(const Error& error) {
    if (!uncaughtError_.hasListeners()) {
        qWarning("Uncaught error: %s", error.what());
    }
    try {
        uncaughtError_.dispatch(error);
    } catch (const std::exception& second) {
        qWarning("The handler of uncaught errors failed: %s", second.what());
    }
}

void Runtime::keep(std::type_index type, std::shared_ptr<void> object) {
    // The object's constructor has run by now, so the locals it asked for stand earlier and
    // outlive it.
    locals_.emplace(type, std::move(object));
    creationOrder_.push_back(type);
}

void guarded(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const Error& error) {
        Runtime::current().reportUncaught(error);
    } catch (const std::exception& error) {
        Runtime::current().reportUncaught(Error(error));
    }
}

}  // namespace oblanto
