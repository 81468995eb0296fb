#pragma once

namespace oblanto {

/// Raises the runtime's `networkChange` whenever the system joins, leaves or changes its network, for the
/// rest of the run. It starts a moment after the call, so that asking the system doesn't hold up the first
/// frames.
void watchNetworkChanges();

}  // namespace oblanto
