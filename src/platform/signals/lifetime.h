#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/signals/connection.h"

namespace oblanto {

class Owner;

/// The span in which an object wants to be called back. Every listener, timer and background job is
/// registered with one, and is dropped when it ends.
///
/// The lifetime of an Owner also keeps that owner alive for the length of each callback, so an object may be
/// removed or disposed from inside its own listener.
class Lifetime {
    struct State;

public:
    /// True if the lifetime had not ended when it was taken; holds the lifetime's owner meanwhile.
    struct Pin {
        bool alive = false;
        std::shared_ptr<const Owner> owner;
        explicit operator bool() const { return alive; }
    };

    /// A view of a lifetime that may outlive it.
    class Watch {
    public:
        [[nodiscard]] Pin pin() const;

    private:
        friend Lifetime;
        std::weak_ptr<State> state_;
    };

    /// A callable that does nothing, and returns a default value, once its lifetime has ended.
    template <class Function>
    struct Guarded {
        Watch watch;
        mutable Function function;
        std::shared_ptr<void> hold;

        template <class... Args>
        std::invoke_result_t<Function&, Args...> operator()(Args&&... args) const {
            if (const Pin pin = watch.pin()) {
                return std::invoke(function, std::forward<Args>(args)...);
            }
            return std::invoke_result_t<Function&, Args...>();
        }
    };

    explicit Lifetime(const Owner* owner = nullptr) : owner_(owner) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    /// Drops everything registered so far. What is registered afterwards belongs to a new span.
    void end();

    /// Disconnects `connection` when the lifetime ends.
    void adopt(Connection connection);

    [[nodiscard]] Watch watch();

    template <class Function>
    [[nodiscard]] Guarded<Function> guard(Function function) {
        return {watch(), std::move(function), nullptr};
    }

private:
    State& state();

    const Owner* owner_;
    std::shared_ptr<State> state_;
};

}  // namespace oblanto
