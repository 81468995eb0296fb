#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>

#include "platform/signals/connection.h"
#include "platform/signals/lifetime.h"
#include "platform/signals/listener.h"

namespace oblanto {

namespace detail {

struct Slot {
    using List = std::list<std::shared_ptr<Slot>>;

    virtual ~Slot() = default;
    void disconnect();

    Lifetime::Watch watch;
    bool once = false;
    List* list = nullptr;
    List::iterator position;
};

/// The part of a signal that doesn't depend on its argument types.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { removeAll(); }

    [[nodiscard]] bool hasListeners() const { return !slots_.empty(); }
    void removeAll();

protected:
    Connection connect(Lifetime& lifetime, std::shared_ptr<Slot> slot, bool once);
    void forEachListener(const std::function<void(Slot&)>& call);

private:
    Slot::List slots_;
};

}  // namespace detail

/// A typed event. Listeners run synchronously, in the order in which they were added.
///
/// During a dispatch, a listener that is added waits for the next one, a listener that is removed is not
/// called, and the signal itself may be destroyed. An exception ends the dispatch and reaches its caller.
template <class... Args>
class Signal : public detail::SignalBase {
public:
    template <ListenerOf<Args...> Listener>
    Connection add(Lifetime& lifetime, Listener listener) {
        return connect(lifetime, slotOf(std::move(listener)), false);
    }

    template <ListenerOf<Args...> Listener>
    Connection addOnce(Lifetime& lifetime, Listener listener) {
        return connect(lifetime, slotOf(std::move(listener)), true);
    }

    void dispatch(const Args&... args) {
        if (hasListeners()) {
            forEachListener([&](detail::Slot& slot) { static_cast<TypedSlot&>(slot).call(args...); });
        }
    }

private:
    struct TypedSlot : detail::Slot {
        std::function<void(const Args&...)> call;
    };

    template <class Listener>
    static std::shared_ptr<detail::Slot> slotOf(Listener listener) {
        auto slot = std::make_shared<TypedSlot>();
        slot->call = [listener = std::move(listener)](const Args&... args) mutable {
            callListener(listener, args...);
        };
        return slot;
    }
};

}  // namespace oblanto
