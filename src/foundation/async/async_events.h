#pragma once

#include <QString>

#include "platform/runtime/error.h"

namespace oblanto {

/// The fault of an operation that took too long. Its type tells it from every other error event.
struct AsyncTimeoutEvent : ErrorEvent {
    static constexpr const char* TIME_OUT = "se.zentrov.async.AsyncTimeoutEvent.ASYNC_TIME_OUT";

    AsyncTimeoutEvent() : ErrorEvent{"Operation timed out"} {}

    QString type = TIME_OUT;
};

/// Stands in for an operation's event when the result was known before the operation began.
struct AsyncShortCircuitEvent {
    static constexpr const char* REJECTED = "se.zentrov.async.AsyncShortCircuitEvent.REJECTED";
    static constexpr const char* RESOLVED = "se.zentrov.async.AsyncShortCircuitEvent.RESOLVED";

    QString type;
    QString reason;

    [[nodiscard]] QString toString() const {
        return "[AsyncShortCircuitEvent type=\"" + type + "\" reason=\"" + reason + "\"]";
    }
};

}  // namespace oblanto
