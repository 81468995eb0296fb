#pragma once

#include <QString>

namespace oblanto {

/// How a call to a service ended.
enum class InvocationStatus { NOT_SET = 0, SUCCESS = 1, ERROR = 2, TIMEOUT = 4 };

[[nodiscard]] QString nameOf(InvocationStatus status);
[[nodiscard]] QString toString(InvocationStatus status);

struct InvocationResult {
    InvocationStatus status = InvocationStatus::NOT_SET;
};

struct ServiceInvocationResult {
    explicit ServiceInvocationResult(InvocationStatus outcome) : status(outcome) {}
    virtual ~ServiceInvocationResult() = default;

    [[nodiscard]] virtual QString toString() const;

    InvocationStatus status;
};

/// The fault of a login or news request: TIMEOUT if the service's own time-out fired, else ERROR.
struct FailedInvocationResult : ServiceInvocationResult {
    using ServiceInvocationResult::ServiceInvocationResult;
};

}  // namespace oblanto
