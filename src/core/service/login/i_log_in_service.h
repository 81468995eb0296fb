#pragma once

#include <optional>

#include "core/model/device/device_token.h"
#include "core/model/device/user.h"
#include "core/service/login/log_in_result.h"
#include "foundation/async/promise.h"

namespace oblanto {

/// Asks the back end whether a subscriber or a device may use the app. It stores nothing.
class ILogInService {
public:
    virtual ~ILogInService() = default;

    /// Sends the user's credentials if there are both, and else the token's device key. Resolves with the
    /// verdict, absent if the reply was no XML; rejects with a FailedInvocationResult.
    virtual IPromise<std::optional<LogInResult>> logIn(const DeviceToken& token, const User& user) = 0;
};

}  // namespace oblanto
