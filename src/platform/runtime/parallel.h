#pragma once

#include <functional>

namespace oblanto {

/// Calls `work` for consecutive runs of the `count` items from 0, of at least `leastPerRun` items each, at
/// once on this thread and on those that the raster engine spreads its own fills over. For pixel work that
/// only computes, each run writing only what is its own. Returns when all runs are done, throwing what the
/// first one to fail threw.
void inParallel(int count, int leastPerRun, const std::function<void(int from, int to)>& work);

}  // namespace oblanto
