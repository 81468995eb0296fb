#pragma once

#include "platform/injection/signal_context.h"

namespace oblanto {

/// Says which class serves each of the core's interfaces, and which command each signal runs. The caller adds
/// the root view, as IContextView.
void mapCore(SignalContext& context);

}  // namespace oblanto
