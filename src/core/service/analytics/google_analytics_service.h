#pragma once

#include <deque>
#include <list>
#include <memory>

#include "core/model/device/device_token.h"
#include "core/service/analytics/i_analytics_service.h"
#include "core/service/analytics/i_google_analytics_data_parser.h"
#include "foundation/async/rate_limiter.h"
#include "foundation/interfaces/i_disposable.h"
#include "foundation/serialization/buffered_serializer.h"
#include "platform/net/http_loader.h"

namespace oblanto {

/// Sends hits to the collection endpoint, one request each: 60 at once, and then one every two seconds. While
/// the app is offline they wait in a file, also across restarts, and they leave it just before they are sent.
/// Hits that wait for their turn in memory are written when the app leaves. A hit whose transfer fails, or is
/// not answered within the configured `invocationTimeout`, is lost.
class GoogleAnalyticsService final : public IAnalyticsService, public IDisposable {
public:
    GoogleAnalyticsService(std::shared_ptr<DeviceToken> deviceToken,
                           std::shared_ptr<IGoogleAnalyticsDataParser> parser);

    void track(const IAnalyticsData& data) override;

    /// Drops the hits that wait for their turn in memory.
    void dispose() override { pendingRequests_.clear(); }

private:
    void postContruct();
    void replayBuffer();
    void leave();
    void sendOrBufferPending();
    void bufferPending();
    void processPending();
    void sendNext(const IGoogleAnalyticsData& hit);
    void send(const IGoogleAnalyticsData& hit);

    struct Transfer {
        HttpLoader loader;
        ScopedConnection timeLimit;
    };

    std::shared_ptr<DeviceToken> deviceToken_;
    std::shared_ptr<IGoogleAnalyticsDataParser> parser_;
    /// Hits that are in no file; those read back wait in the serializer.
    std::deque<std::shared_ptr<const IGoogleAnalyticsData>> pendingRequests_;
    RateLimiter rateLimiter_;
    ScopedConnection waitForHit_;
    BufferedSerializer serializer_;
    bool replaying_ = false;
    std::list<Transfer> transfers_;
    Lifetime lifetime_;
};

}  // namespace oblanto
