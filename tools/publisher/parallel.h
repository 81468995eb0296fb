#pragma once

#include <functional>

namespace oblanto::publisher {

/// Calls `work` with 0 to `count` - 1, spread over all cores, and waits. Rethrows what it throws.
void inParallel(int count, const std::function<void(int)>& work);

}  // namespace oblanto::publisher
