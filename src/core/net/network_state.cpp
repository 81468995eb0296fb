/*
 * Pings with a HEAD request through a URL monitor and turns each result into an update, which is
 * stored before listeners hear of it.
 */
#include "core/net/network_state.h"

#include "core/app/app_config.h"
#include "core/net/backend_request.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr Duration kPingIdleTimeout = 10s;

HttpRequest pingRequest() {
    HttpRequest request = BackendRequest::head(AppConfig::current().pingUri);
    request.idleTimeout = kPingIdleTimeout;
    return request;
}

}  // namespace

NetworkState& NetworkState::current() {
    return runLocal<NetworkState>();
}

NetworkState::NetworkState() : monitor_(pingRequest(), AppConfig::current().pingIntervalInMs) {
    monitor_.status().add(lifetime_, [this](bool available) { report(available); });
}

void NetworkState::start() {
    monitor_.stop();
    monitor_.start();
}

void NetworkState::report(bool available) {
    // The old status is read before `latest_` is overwritten. Two successes after the start give
    // online with previous offline, then online with previous online.
    latest_ = {.status = available ? NetworkStatus::online : NetworkStatus::offline,
               .previousStatus = status()};
    statusUpdated_.dispatch(latest_);
}

}  // namespace oblanto
