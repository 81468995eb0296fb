#pragma once

#include <memory>

namespace oblanto {

template <class... Args>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void update(const Args&... args) = 0;
};

/// Something that happens once: `notify` makes it happen and updates the observers, and `complete` is true
/// from then on.
template <class... Args>
class IObservable {
public:
    virtual ~IObservable() = default;
    [[nodiscard]] virtual bool complete() const = 0;
    virtual void add(std::shared_ptr<IObserver<Args...>> observer) = 0;
    virtual void remove(const std::shared_ptr<IObserver<Args...>>& observer) = 0;
    virtual void notify() = 0;
};

}  // namespace oblanto
