#include "core/service/analytics/google_analytics_service.h"

#include <utility>

#include "core/app/app_config.h"
#include "core/net/network_state.h"
#include "core/service/analytics/hit_body.h"
#include "foundation/async/async_events.h"
#include "foundation/logging/logger.h"

namespace oblanto {
namespace {

constexpr int kHitsInBurst = 60;
constexpr std::chrono::milliseconds kTimePerFurtherHit = 2s;

}  // namespace

GoogleAnalyticsService::GoogleAnalyticsService(std::shared_ptr<DeviceToken> deviceToken,
                                               std::shared_ptr<IGoogleAnalyticsDataParser> parser)
    : deviceToken_(std::move(deviceToken)), parser_(std::move(parser)) {
    serializer_.setPath("analytics/google");
    serializer_
        .registerClasses<GoogleAnalyticsEventData, GoogleAnalyticsPageViewData, GoogleAnalyticsAppViewData>();
    postContruct();
}

void GoogleAnalyticsService::postContruct() {
    rateLimiter_.setInitialHits(kHitsInBurst);
    rateLimiter_.setReplenishRate(kTimePerFurtherHit);
    NetworkState::current().statusUpdated().add(lifetime_, [this](const NetworkStatusUpdate& update) {
        if (update.wentOnline()) {
            replayBuffer();
        } else if (update.wentOffline()) {
            bufferPending();
        }
    });
    replayBuffer();
}

void GoogleAnalyticsService::track(const IAnalyticsData& data) {
    if (auto hit = parser_->parse(data)) {
        pendingRequests_.push_back(std::move(hit));
        sendOrBufferPending();
    }
}

void GoogleAnalyticsService::replayBuffer() {
    if (std::exchange(replaying_, true)) {
        return;
    }
    serializer_.deserialize()
        .fullfills(lifetime_.guard([this] { queueReplayedHits(); }))
        .fails(lifetime_.guard([this](const async2::DeferredFault& fault) {
            Logger::log(this, "deserialization failed: " + fault.reason(), Logger::levels.warning);
        }))
        .thenFinally(lifetime_.guard([this] { replaying_ = false; }));
}

void GoogleAnalyticsService::queueReplayedHits() {
    for (const auto& record : serializer_.deserializedObjects()) {
        pendingRequests_.push_back(std::static_pointer_cast<const IGoogleAnalyticsData>(record));
    }
    sendOrBufferPending();
}

void GoogleAnalyticsService::sendOrBufferPending() {
    if (NetworkState::current().online()) {
        processPending();
    } else {
        bufferPending();
    }
}

void GoogleAnalyticsService::bufferPending() {
    for (const auto& hit : std::exchange(pendingRequests_, {})) {
        serializer_.serialize(*hit);
    }
}

void GoogleAnalyticsService::processPending() {
    while (!pendingRequests_.empty() && rateLimiter_.availableHits() > 0) {
        send(*pendingRequests_.front());
        pendingRequests_.pop_front();
        rateLimiter_.deplete();
    }
    if (!pendingRequests_.empty()) {
        waitForHit_ = rateLimiter_.replenished().addOnce(lifetime_, [this] { processPending(); });
    }
}

void GoogleAnalyticsService::send(const IGoogleAnalyticsData& hit) {
    const std::optional<QByteArray> body = hitBody(hit, deviceToken_->anonymousUuid);
    if (!body) {
        Logger::log(this, "data type is not recognized: " + hit.toString(), Logger::levels.warning);
        return;
    }
    const auto transfer = transfers_.emplace(transfers_.end());
    // Dropping the loader cancels its request, so a collector that never answers holds no connection.
    const auto end = [this, transfer] { transfers_.erase(transfer); };
    const auto failed = [this, end](const ErrorEvent& event) {
        Logger::log(this, "tracking failure: " + event.text, Logger::levels.warning);
        end();
    };
    transfer->loader.complete().add(lifetime_, end);
    transfer->loader.ioError().add(lifetime_, failed);
    transfer->loader.securityError().add(lifetime_, failed);
    transfer->timeLimit =
        after(AppConfig::current().invocationTimeout, lifetime_, [failed] { failed(AsyncTimeoutEvent()); });
    transfer->loader.load({.method = HttpMethod::Post,
                           .url = QUrl(AppConfig::current().googleAnalyticsCollectUri),
                           .body = *body});
}

}  // namespace oblanto
