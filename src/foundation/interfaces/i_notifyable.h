#pragma once

namespace oblanto {

/// Is told that something it waits for has happened.
template <class... Args>
class INotifyable {
public:
    virtual ~INotifyable() = default;
    virtual void notify(const Args&... args) = 0;
};

}  // namespace oblanto
