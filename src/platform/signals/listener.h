#pragma once

#include <concepts>
#include <functional>

namespace oblanto {

/// A listener takes either all of the values that it is offered, or none.
template <class Function, class... Values>
concept ListenerOf = std::invocable<Function&, const Values&...> || std::invocable<Function&>;

template <class Function, class... Values>
decltype(auto) callListener(Function& listener, Values&&... values) {
    if constexpr (std::invocable<Function&, Values...>) {
        return std::invoke(listener, std::forward<Values>(values)...);
    } else {
        return std::invoke(listener);
    }
}

}  // namespace oblanto
