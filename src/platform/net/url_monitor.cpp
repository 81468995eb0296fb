#include "platform/net/url_monitor.h"

namespace oblanto {

UrlMonitor::UrlMonitor(HttpRequest request, Duration pollInterval)
    : request_(std::move(request)), pollInterval_(pollInterval) {
    loader_.complete().add(lifetime_, [this] { report(true); });
    loader_.ioError().add(lifetime_, [this] { report(false); });
    loader_.securityError().add(lifetime_, [this] { report(false); });
}

void UrlMonitor::start() {
    stop();
    if (pollInterval_ > 0ms) {
        poll_ = every(pollInterval_, lifetime_, [this] { check(); });
    }
    check();
}

void UrlMonitor::stop() {
    poll_.disconnect();
    loader_.close();
    checking_ = false;
}

void UrlMonitor::check() {
    // With an interval shorter than the time-out, starting over would mean never hearing of a silent server.
    if (!std::exchange(checking_, true)) {
        loader_.load(request_);
    }
}

void UrlMonitor::report(bool available) {
    checking_ = false;
    status_.dispatch(available);
}

}  // namespace oblanto
