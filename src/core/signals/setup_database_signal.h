#pragma once

#include "platform/signals/signal.h"

namespace oblanto {

/// Prepares the local stores. It is dispatched once, before anything else touches them.
class SetupDatabaseSignal : public Signal<> {};

}  // namespace oblanto
