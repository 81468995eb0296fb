#pragma once

namespace oblanto {

/// The processor of an event adapter that was given none: the value is the event itself.
struct Unprocessed {
    template <class... Event>
    auto operator()(const Event&... event) const {
        return (event, ...);
    }
};

}  // namespace oblanto
