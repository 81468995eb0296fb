/*
 * Moves hits from the user's actions to the collection endpoint, within the limits of a rate
 * limiter. A tracked report is parsed, queued in memory and then either sent or, while offline,
 * handed to the serializer. Coming online, starting up and leaving the app read the stored hits
 * back, after which the same sending step runs. When the limiter has no hit left, the rest waits
 * for its next replenishment.
 */
#include "core/service/analytics/google_analytics_service.h"

#include <algorithm>
#include <utility>

#include "core/app/app_config.h"
#include "core/net/network_state.h"
#include "core/service/analytics/hit_body.h"
#include "foundation/async/async_events.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr int kHitsInBurst = 60;
constexpr std::chrono::milliseconds kTimePerFurtherHit = 2s;

}  // namespace

GoogleAnalyticsService::GoogleAnalyticsService(std::shared_ptr<DeviceToken> deviceToken,
                                               std::shared_ptr<IGoogleAnalyticsDataParser> parser)
    : deviceToken_(std::move(deviceToken)), parser_(std::move(parser)) {
    // The path and the classes have to be set before `postContruct`, which starts reading the file
    // back.
    serializer_.setPath("analytics/google");
    serializer_
        .registerClasses<GoogleAnalyticsEventData, GoogleAnalyticsPageViewData, GoogleAnalyticsAppViewData>();
    postContruct();
}

void GoogleAnalyticsService::postContruct() {
    // The limits are set before `replayBuffer` at the end, which may lead to sending.
    rateLimiter_.setInitialHits(kHitsInBurst);
    rateLimiter_.setReplenishRate(kTimePerFurtherHit);
    NetworkState::current().statusUpdated().add(lifetime_, [this](const NetworkStatusUpdate& update) {
        if (update.wentOnline()) {
            replayBuffer();
        } else if (update.wentOffline()) {
            bufferPending();
        }
    });
    Runtime::current().deactivate().add(lifetime_, [this] { leave(); });
    replayBuffer();
}

void GoogleAnalyticsService::track(const IAnalyticsData& data) {
    if (auto hit = parser_->parse(data)) {
        pendingRequests_.push_back(std::move(hit));
        sendOrBufferPending();
    }
}

void GoogleAnalyticsService::replayBuffer() {
    // One read-back at a time: a call made while another runs returns here. The flag is cleared
    // after success and failure alike, or else no later read-back could start.
    if (std::exchange(replaying_, true)) {
        return;
    }
    serializer_.deserialize()
        .fullfills(lifetime_.guard([this] { sendOrBufferPending(); }))
        .fails(lifetime_.guard([this](const async2::DeferredFault& fault) {
            Logger::log(this, "deserialization failed: " + fault.reason(), Logger::levels.warning);
        }))
        .thenFinally(lifetime_.guard([this] { replaying_ = false; }));
}

// A suspended or hidden app may be ended without a word. Reading the file back lets the hits go on being sent
// while it still runs.
void GoogleAnalyticsService::leave() {
    // The order matters: the hits in memory go to the serializer first, then the flush writes them
    // out, and only then are they read back.
    bufferPending();
    serializer_.flush();
    replayBuffer();
}

void GoogleAnalyticsService::sendOrBufferPending() {
    if (NetworkState::current().online()) {
        processPending();
    } else {
        bufferPending();
    }
}

void GoogleAnalyticsService::bufferPending() {
    // The queue is emptied by the exchange before the first hit is serialized, so a hit lies
    // either in memory or in the serializer.
    for (const auto& hit : std::exchange(pendingRequests_, {})) {
        serializer_.serialize(*hit);
    }
}

// Hits that were read back go first, as they are the older. Those read back while offline stay in the
// serializer, and the next read-back returns them again.
void GoogleAnalyticsService::processPending() {
    // A negative count would turn into a huge one as `size_t`, hence the lower bound of 0. With 3
    // hits available and 5 read back, 3 are sent and 2 stay in the serializer; the queue in memory
    // then gets no turn, as the limiter is used up.
    const auto available = static_cast<std::size_t>(std::max(rateLimiter_.availableHits(), 0));
    for (const auto& record : serializer_.takeDeserialized(available)) {
        sendNext(static_cast<const IGoogleAnalyticsData&>(*record));
    }
    while (!pendingRequests_.empty() && rateLimiter_.availableHits() > 0) {
        // The hit is removed only after sending, as `sendNext` works on a reference to it.
        sendNext(*pendingRequests_.front());
        pendingRequests_.pop_front();
    }
    if (!pendingRequests_.empty() || !serializer_.deserializedObjects().empty()) {
        // Goes back through the check for the network, since the app may be offline by then.
        // Assigning the connection replaces an earlier wait, so repeated calls do not pile up.
        waitForHit_ = rateLimiter_.replenished().addOnce(lifetime_, [this] { sendOrBufferPending(); });
    }
}

// A hit that `send` drops as unrecognized uses up the limiter as well.
void GoogleAnalyticsService::sendNext(const IGoogleAnalyticsData& hit) {
    send(hit);
    rateLimiter_.deplete();
}

void GoogleAnalyticsService::send(const IGoogleAnalyticsData& hit) {
    const std::optional<QByteArray> body = hitBody(hit, deviceToken_->anonymousUuid);
    if (!body) {
        Logger::log(this, "data type is not recognized: " + hit.toString(), Logger::levels.warning);
        return;
    }
    // A list keeps the iterators of the other transfers valid when one of them is erased, and the
    // handlers below rely on theirs until their own transfer ends.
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
    // The timer belongs to the transfer and so goes with it when an answer or an error comes
    // first.
    transfer->timeLimit =
        after(AppConfig::current().invocationTimeout, lifetime_, [failed] { failed(AsyncTimeoutEvent()); });
    transfer->loader.load({.method = HttpMethod::Post,
                           .url = QUrl(AppConfig::current().googleAnalyticsCollectUri),
                           .body = *body});
}

}  // namespace oblanto
