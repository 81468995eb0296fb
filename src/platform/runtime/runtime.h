#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime/environment.h"
#include "platform/runtime/error.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// One run of the app: its environment, its lifecycle events, and everything that exists once per run.
///
/// There is one at a time. Destroying it abandons all pending work and frees all `runLocal` objects, after
/// which a new one starts as clean as a new process.
class Runtime {
public:
    explicit Runtime(Environment environment);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    [[nodiscard]] static Runtime& current();

    [[nodiscard]] const Environment& environment() const { return environment_; }
    [[nodiscard]] const DeviceInfo& device() const { return environment_.device; }

    /// For work that nothing but the end of the run cancels.
    [[nodiscard]] Lifetime& lifetime() { return lifetime_; }

    [[nodiscard]] Signal<>& activate() { return activate_; }
    [[nodiscard]] Signal<>& deactivate() { return deactivate_; }
    [[nodiscard]] Signal<>& networkChange() { return networkChange_; }
    [[nodiscard]] Signal<const Error&>& uncaughtError() { return uncaughtError_; }
    /// The run is ending, and all its `runLocal` objects still exist.
    [[nodiscard]] Signal<>& exiting() { return exiting_; }

    /// Whether the app asks to go on running while it is not in front.
    [[nodiscard]] bool executeInBackground() const { return executeInBackground_; }
    void setExecuteInBackground(bool execute) { executeInBackground_ = execute; }

    void reportUncaught(const Error& error);

    template <class T>
    [[nodiscard]] T& local() {
        if (const auto found = locals_.find(typeid(T)); found != locals_.end()) {
            return *static_cast<T*>(found->second.get());
        }
        auto object = std::make_shared<T>();
        keep(typeid(T), object);
        return *object;
    }

private:
    void keep(std::type_index type, std::shared_ptr<void> object);

    Environment environment_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> locals_;
    std::vector<std::type_index> creationOrder_;
    bool executeInBackground_ = false;
    Signal<> activate_;
    Signal<> deactivate_;
    Signal<> networkChange_;
    Signal<const Error&> uncaughtError_;
    Signal<> exiting_;
    Lifetime lifetime_;
};

/// The run's one `T`, made on first use and destroyed, in reverse order, when the run ends. It stands where
/// a program would have a static variable. Main thread only.
template <class T>
[[nodiscard]] T& runLocal() {
    return Runtime::current().local<T>();
}

/// The guard that every callback from Qt passes: an exception that escapes becomes the uncaught-error event.
void guarded(const std::function<void()>& callback);

}  // namespace oblanto
