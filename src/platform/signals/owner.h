#pragma once

#include <memory>
#include <utility>

#include "platform/signals/lifetime.h"

namespace oblanto {

/// The base of whatever is held by shared_ptr and listens or waits: display objects, view models, services
/// and commands.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Lets go of every owner that only unfinished work keeps alive. The runtime does so when a run ends.
    static void abandonAllWork();

protected:
    /// `function`, skipped once this object is gone or its lifetime has ended.
    template <class Function>
    [[nodiscard]] Lifetime::Guarded<Function> whileAlive(Function function) {
        return lifetime_.guard(std::move(function));
    }

    /// `function`, which keeps this object alive until the work that holds it settles or is abandoned.
    template <class Function>
    [[nodiscard]] Lifetime::Guarded<Function> keepAlive(Function function) {
        return {lifetime_.watch(), std::move(function), hold()};
    }

    Lifetime lifetime_{this};

private:
    [[nodiscard]] std::shared_ptr<void> hold();
};

/// The shared_ptr that owns `object`, with the object's own type. Not available in its constructor.
template <class T>
[[nodiscard]] std::shared_ptr<T> sharedOf(T* object) {
    return {object->shared_from_this(), object};
}

}  // namespace oblanto
