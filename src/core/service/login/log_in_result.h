#pragma once

#include "core/service/invocation_result.h"

namespace oblanto {

/// The back end's verdicts on a login.
struct DeviceStatus {
    static constexpr QLatin1String NOT_SET{"unknown"};
    /// The credentials were accepted, and the reply holds the device's new key.
    static constexpr QLatin1String NEW_DEVICE{"newdevice"};
    static constexpr QLatin1String INVALID_CREDENTIALS{"invalidcredentials"};
    static constexpr QLatin1String DEVICE_QUOTA_EXCEEDED{"devicequotaexceeded"};
    static constexpr QLatin1String UNKNOWN_DEVICE{"unknowndevice"};
    static constexpr QLatin1String VALID{"valid"};
};

/// The back end's answer to a login.
struct LogInResult : ServiceInvocationResult {
    LogInResult(InvocationStatus outcome, QString verdict, QString key)
        : ServiceInvocationResult(outcome), response(std::move(verdict)), deviceKey(std::move(key)) {}

    /// Never shows the device key.
    [[nodiscard]] QString toString() const override;

    /// One of DeviceStatus, or whatever else the back end sent.
    QString response;
    QString deviceKey;
};

}  // namespace oblanto
