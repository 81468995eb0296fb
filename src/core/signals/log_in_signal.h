#pragma once

#include "core/model/device/user.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Asks to check the stored device key or, without one, the user's credentials.
class LogInSignal : public Signal<User> {};

}  // namespace oblanto
