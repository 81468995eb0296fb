#pragma once

#include "core/navigation/view_request.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Asks for a path.
class RequestSignal : public Signal<ViewRequest> {};

/// Asks for the path before.
class RetraceSignal : public Signal<> {};

}  // namespace oblanto
