#pragma once

#include <QString>
#include <any>
#include <tuple>
#include <vector>

#include "foundation/interfaces/i_initializable.h"
#include "platform/runtime/error.h"

namespace oblanto {

/// The arguments of one screen's `initialize`. Whoever asks for a path doesn't know the screen behind it, so
/// the types meet only when the screen is made, and must be the same exactly.
class ViewArguments {
public:
    template <class... Args>
    [[nodiscard]] static ViewArguments of(Args... args) {
        ViewArguments arguments;
        arguments.values_ = std::tuple<Args...>(std::move(args)...);
        return arguments;
    }

    template <class... Args>
    void passTo(IInitializable<Args...>& screen) const {
        const auto* values = std::any_cast<std::tuple<Args...>>(&values_);
        if (!values) {
            throw ArgumentError("The screen takes other arguments than it was given");
        }
        std::apply([&](const Args&... each) { screen.initialize(each...); }, *values);
    }

private:
    std::any values_ = std::tuple<>();
};

struct ViewRequest {
    /// As the requester wrote it; "*" stands for the current segment at that place.
    QString path;
    /// The first belongs to the path's last segment, the next to the one before it, and so on.
    std::vector<ViewArguments> args;
};

}  // namespace oblanto
