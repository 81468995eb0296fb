#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace oblanto {

/// Turns the assignment of one property of one object into a callback.
struct PropertyBinder {
    /// `bind(vm, &ReaderViewModel::setCurrentThumb)`. The callback doesn't keep `target` alive, and does
    /// nothing once that is gone.
    template <class Class, std::derived_from<Class> Target, class Value>
    [[nodiscard]] static std::function<void(Value)> bind(const std::shared_ptr<Target>& target,
                                                         void (Class::*setter)(Value)) {
        return [weakTarget = std::weak_ptr(target), setter](Value value) {
            if (const auto object = weakTarget.lock()) {
                std::invoke(setter, *object, std::forward<Value>(value));
            }
        };
    }
};

}  // namespace oblanto
