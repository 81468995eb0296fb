#pragma once

#include <concepts>
#include <type_traits>

namespace oblanto {

/// Tests of ancestry. The compiler answers those about a class, so there is nothing to cache.
struct Type {
    /// Whether `Class` is `Base`, or derives from it.
    template <class Class, class Base>
    [[nodiscard]] static constexpr bool isType() {
        return std::derived_from<Class, Base>;
    }

    /// Whether `object`, whatever it is declared as, is a `Base`.
    template <class Base, class Object>
    [[nodiscard]] static bool isType(const Object& object) {
        if constexpr (std::is_polymorphic_v<Object> && !isType<Object, Base>()) {
            return dynamic_cast<const Base*>(&object) != nullptr;
        } else {
            return isType<Object, Base>();
        }
    }
};

}  // namespace oblanto
