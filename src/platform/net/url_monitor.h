#pragma once

#include "platform/net/http_loader.h"
#include "platform/net/http_request.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Finds out whether an address can be reached, by sending a request at an interval.
class UrlMonitor {
public:
    /// With an interval of 0 or less, only `start` sends the request.
    UrlMonitor(HttpRequest request, Duration pollInterval);

    /// Checks at once, and then at every interval. A check that is under way is abandoned.
    void start();
    void stop();

    /// The result of every check: true for a reply with a success status.
    [[nodiscard]] Signal<bool>& status() { return status_; }

private:
    void check();
    void report(bool available);

    HttpRequest request_;
    Duration pollInterval_;
    HttpLoader loader_;
    bool checking_ = false;
    Signal<bool> status_;
    ScopedConnection poll_;
    Lifetime lifetime_;
};

}  // namespace oblanto
