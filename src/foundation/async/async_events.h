#pragma once

#include <QString>

#include "platform/runtime/error.h"

namespace oblanto {

/// The fault of an operation that took too long. Its type tells it from every other error event.
struct AsyncTimeoutEvent : ErrorEvent {
    static constexpr const char* TIME_OUT = "se.zentrov.async.AsyncTimeoutEvent.ASYNC_TIME_OUT";

    AsyncTimeoutEvent() : ErrorEvent{"Operation timed out"} {}

    QString type = TIME_OUT;
    /// The numeric id of the error; 0 for the time-outs that the app sets itself.
    int id = 0;
};

/// Stands in for an operation's event when the result was known before the operation began.
struct AsyncShortCircuitEvent {
    static constexpr const char* REJECTED = "se.zentrov.async.AsyncShortCircuitEvent.REJECTED";
    static constexpr const char* RESOLVED = "se.zentrov.async.AsyncShortCircuitEvent.RESOLVED";

    /// It is handed straight to its handler, so it is always at its target.
    static constexpr int kAtTarget = 2;

    QString type;
    QString reason;
    bool cancelable = false;
    int eventPhase = kAtTarget;

    [[nodiscard]] QString toString() const {
        return QString(R"([AsyncShortCircuitEvent type="%1" reason="%2" cancelable=%3 eventPhase=%4])")
            .arg(type, reason, cancelable ? "true" : "false")
            .arg(eventPhase);
    }
};

}  // namespace oblanto
