#pragma once

#include "core/net/network_status.h"
#include "platform/net/url_monitor.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Whether the back end can be reached, found out by pinging it. Until the first report, it cannot.
class NetworkState {
public:
    [[nodiscard]] static NetworkState& current();

    NetworkState();

    /// Pings at once, and then at the configured interval. Calling it again forces a fresh check.
    void start();

    [[nodiscard]] bool online() const { return latest_.online(); }
    [[nodiscard]] bool offline() const { return latest_.offline(); }
    [[nodiscard]] NetworkStatus status() const { return latest_.status; }
    [[nodiscard]] NetworkStatus previousStatus() const { return latest_.previousStatus; }

    /// The result of every ping, changed or not.
    [[nodiscard]] Signal<const NetworkStatusUpdate&>& statusUpdated() { return statusUpdated_; }

private:
    void report(bool available);

    UrlMonitor monitor_;
    NetworkStatusUpdate latest_;
    Signal<const NetworkStatusUpdate&> statusUpdated_;
    Lifetime lifetime_;
};

}  // namespace oblanto
