#pragma once

namespace oblanto {

/// Releases listeners, timers and children early. The object is not used afterwards.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

/// Disposes an object of any polymorphic type, if there is one and it can be disposed.
template <class T>
void disposeIfPossible(T* object) {
    if (auto* disposable = dynamic_cast<IDisposable*>(object)) {
        disposable->dispose();
    }
}

}  // namespace oblanto
