#pragma once

namespace oblanto {

/// Puts the app on the stage of the current run, where it stays until the run ends. The shipped program, the
/// simulator and the journey tests all start it here. Throws an Error if it cannot start.
void startApp();

}  // namespace oblanto
