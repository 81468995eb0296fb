#pragma once

#include "platform/signals/signal.h"

namespace oblanto {

/// Reports a download: the fraction that is done, from 0 to 1, and whether all of it is.
class DownloadProgressSignal : public Signal<double, bool> {};

}  // namespace oblanto
