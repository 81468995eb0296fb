/*
 * Sends analytics records through the signal, as the app does, and compares the form bodies that
 * reach a fake collector. The service sends hits while online, limits their rate and keeps the
 * waiting ones across restarts, so the tests switch the network, move the clock and end runs at
 * awkward moments. Each run gets a new context, while the server and its list of requests carry
 * on; counts therefore include hits from earlier runs. Counting duplicates shows that nothing was
 * sent twice.
 */
#include "core/app/app_config.h"
#include "core/app/core_mappings.h"
#include "core/model/device/device_token.h"
#include "core/net/network_state.h"
#include "core/service/analytics/i_analytics_service.h"
#include "core/signals/analytics_signal.h"
#include "platform/injection/signal_context.h"
#include "support/backend_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// The two constants are kept apart because an app property puts its name and version fields
// between them.
constexpr auto kSender = "v=1&tid=UA-12345678-1&cid=uuid";
constexpr auto kDevice = "&sd=32&sr=768x1024&ul=sv-se&vp=768x1024";

class AnalyticsTest : public BackendTest {
protected:
    // A virtual call from a base constructor cannot reach this class's override, so the first run
    // is set up here.
    AnalyticsTest() { runStarted(); }

    void runStarted() override {
        BackendTest::runStarted();
        // The context goes when the run ends, so its services do not live on into the next one.
        Runtime::current().exiting().add(lifetime_, [this] { context_.reset(); });
        mapCore(context_.emplace());
        // The token is shared with the fixture, so a test can change the login after the services
        // have been made.
        context_->injector().mapValue(token_);
    }

    /// Ends the run at once, as a kill does, and starts the next with the service, as the app does.
    void startAgain() {
        restart();
        // Asking for the service is what creates it. Stored hits must then go out even if nothing
        // new is reported.
        std::ignore = context_->injector().get<IAnalyticsService>();
    }

    // Changes what the ping answers and starts a check, then waits until the state agrees. A
    // failed assertion in here leaves this function but does not stop the calling test.
    void setOnline(bool online) {
        server().serve(route::kPing, online ? Reply() : Reply::error(503));
        NetworkState::current().start();
        ASSERT_TRUE(waitUntil([&] { return NetworkState::current().online() == online; }));
    }

    void report(const IAnalyticsData& data) { context_->injector().get<AnalyticsSignal>()->dispatch(data); }

    void viewPages(int count) {
        for (int page = 0; page < count; ++page) {
            report(AnalyticsPageViewData(issue_, page));
        }
    }

    /// The bodies of all hits so far, once no transfer is under way.
    QStringList hits() {
        // The condition is never true, so the wait runs to its own end and the result says
        // nothing.
        std::ignore = waitUntil([] { return false; });
        QStringList bodies;
        for (const auto& request : server().requests(route::kCollect)) {
            bodies << request.body;
        }
        return bodies;
    }

    /// What `reportOneOfEachKind` must send.
    static QStringList oneOfEachKind() {
        // Values are percent-encoded as UTF-8, so "å" becomes %C3%A5 and "/" becomes %2F, while
        // "(", "~", ")" and "!" stay as they are. A page's path is the document path followed by
        // its index, hence the trailing 0.
        const QString common = QString(kSender) + kDevice;
        return {
            common + "&t=event&ec=app&ea=app-activate&el=Android%20tablet&ev=0",
            common + "&t=event&ec=publication&ea=publication-open&el=%2F2024%2F5%2F&ev=0",
            common + "&t=event&ec=publication&ea=publication-open&el=null&ev=0",
            common +
                "&t=pageview&dh=www.oblanto.example&dp=%2F2024%2F5%2F0&dt=%2FV%C3%A5r%20%26%20sol%20(nr~5)!"};
    }

    void reportOneOfEachKind() {
        report(AnalyticsAppActivationData("Android tablet"));
        report(AnalyticsPublicationViewData(issue_));
        // An item without a path is still reported, with the label "null".
        report(AnalyticsPublicationViewData({}));
        viewPages(1);
    }

    const InventoryItem issue_{.documentpath = "/2024/5/", .documenttitle = "Vår & sol (nr~5)!"};
    const std::shared_ptr<DeviceToken> token_ =
        std::make_shared<DeviceToken>(DeviceToken{.authorized = true, .anonymousUuid = "uuid"});
    std::optional<SignalContext> context_;
};

TEST_F(AnalyticsTest, PostsEachKindOfHitAsAForm) {
    setOnline(true);
    reportOneOfEachKind();
    // Several transfers may run at once, so the order of arrival is left open.
    ASSERT_THAT(hits(), UnorderedElementsAreArray(oneOfEachKind()));

    const auto request = server().requests(route::kCollect).front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_NE(request.header("Accept"), "text/xml");
}

TEST_F(AnalyticsTest, AnAppPropertyGetsAppViews) {
    restartWith({.isAppPropertyType = true});
    setOnline(true);
    // Without a path the view is named "null" followed by the page, giving "null12".
    report(AnalyticsPageViewData({}, 12));

    const AppConfig& config = AppConfig::current();
    const QString app =
        "&an=" + QUrl::toPercentEncoding(config.appName) + "&av=" + config.appId + "/" + config.appVersion;
    EXPECT_THAT(hits(), ElementsAre(kSender + app + kDevice + "&t=appview&cd=null12"));
}

TEST_F(AnalyticsTest, HitsBeyondABurstWaitAndOutlastALossOfTheNetwork) {
    setOnline(true);
    // The limiter lets 60 hits through at once and then one every two seconds. Three wait here: at
    // 1999 ms the count is still 60, and at 2000 ms it is 61.
    viewPages(63);
    advance(1999ms);
    EXPECT_THAT(hits(), SizeIs(60));
    advance(1ms);
    EXPECT_THAT(hits(), SizeIs(61));

    setOnline(false);
    // Long enough to let the two waiting hits out if the network were up. Once it returns, both
    // may go at once because the limiter has recovered meanwhile.
    advance(10s);
    EXPECT_THAT(hits(), SizeIs(61));
    setOnline(true);
    QStringList all = hits();
    EXPECT_THAT(all, SizeIs(63));
    // The pages differ, so each body is unique, and a removed duplicate would mean a hit that was
    // sent twice.
    EXPECT_EQ(all.removeDuplicates(), 0);
}

TEST_F(AnalyticsTest, OfflineHitsSurviveAReadBackAndAnAbruptEndAndArriveOnce) {
    // The run has not gone online yet, so these hits can only be stored.
    reportOneOfEachKind();
    advance(5s);
    EXPECT_THAT(hits(), SizeIs(0));

    // This run reads the stored hits back while still offline and is then ended without sending
    // them. Reading must not remove them from storage.
    startAgain();
    settle();
    // The first pass delivers the four hits. The second must find none left to send, so the total
    // stays the same.
    for (int run = 0; run < 2; ++run) {
        startAgain();
        setOnline(true);
        advance(10s);
        EXPECT_THAT(hits(), UnorderedElementsAreArray(oneOfEachKind()));
    }
}

TEST_F(AnalyticsTest, StoredHitsThatWaitForTheLimiterSurviveAnAbruptEndAndArriveOnce) {
    viewPages(63);
    advance(5s);
    startAgain();
    setOnline(true);
    // Three hits are still held back by the limiter when the next line ends the run, so they must
    // not have left storage yet, while the 60 that were sent must have.
    EXPECT_THAT(hits(), SizeIs(60));

    startAgain();
    setOnline(true);
    advance(10s);
    QStringList all = hits();
    EXPECT_THAT(all, SizeIs(63));
    EXPECT_EQ(all.removeDuplicates(), 0);
}

TEST_F(AnalyticsTest, HitsWaitingInMemoryAreWrittenWhenTheAppLeavesAndGoOnBeingSent) {
    setOnline(true);
    viewPages(64);
    EXPECT_THAT(hits(), SizeIs(60));
    // Leaving the app writes the four waiting hits to storage. Sending goes on, so the one that
    // leaves two seconds later must also be taken out of storage.
    Runtime::current().deactivate().dispatch();
    advance(2s);
    EXPECT_THAT(hits(), SizeIs(61));

    startAgain();
    // Stored while offline next to the three left over, which it must not overwrite: 61 sent, 3
    // left and this one make 65.
    report(AnalyticsAppActivationData("Android tablet"));
    Runtime::current().deactivate().dispatch();

    startAgain();
    setOnline(true);
    advance(10s);
    QStringList all = hits();
    EXPECT_THAT(all, SizeIs(65));
    EXPECT_EQ(all.removeDuplicates(), 0);
}

TEST_F(AnalyticsTest, RecordsNothingWithoutALoginAnIdentifierAndAProperty) {
    // One requirement is missing at a time: first the login, both offline and online, then the
    // identifier, and last the property. Hits made meanwhile must not be stored for later either.
    token_->authorized = false;
    viewPages(1);
    setOnline(true);
    viewPages(1);
    *token_ = {.authorized = true};
    viewPages(1);
    EXPECT_THAT(hits(), SizeIs(0));

    token_->anonymousUuid = "uuid";
    restartWith({.analyticsPropertyId = ""});
    setOnline(true);
    viewPages(1);
    EXPECT_THAT(hits(), SizeIs(0));
    EXPECT_TRUE(logText().contains("aborting: anonymous UUID is missing"));
    EXPECT_TRUE(logText().contains("aborting: external property ID not set"));
}

TEST_F(AnalyticsTest, AnUnknownRecordAndAFailedTransferAreLoggedAndDropped) {
    // A subclass of a known record must not pass for its base; records are told apart by their
    // exact type.
    struct Unknown : AnalyticsAppActivationData {
        using AnalyticsAppActivationData::AnalyticsAppActivationData;
    };
    server().serve(route::kCollect, Reply::error(500));
    setOnline(true);
    report(Unknown("x"));
    viewPages(1);
    // The one hit is the page view, answered with an error. Ten more seconds bring no second
    // attempt.
    EXPECT_THAT(hits(), SizeIs(1));
    advance(10s);
    EXPECT_THAT(hits(), SizeIs(1));
    EXPECT_TRUE(logText().contains("cannot parse object: [class Unknown]"));
    EXPECT_TRUE(logText().contains("tracking failure: "));
}

TEST_F(AnalyticsTest, ATransferThatIsNeverAnsweredEndsAtTheTimeOut) {
    server().deliver(route::kCollect, {.stall = true});
    setOnline(true);
    viewPages(2);
    // Both transfers must have reached the server before the clock moves, so that both time limits
    // are running.
    ASSERT_TRUE(waitUntil([&] { return server().stalled() == 2; }));

    advance(AppConfig::current().invocationTimeout - 1ms);
    EXPECT_FALSE(logText().contains("tracking failure: "));
    advance(1ms);
    EXPECT_TRUE(runUntil([&] { return server().stalled() == 0; }));
    EXPECT_EQ(logText().count("tracking failure: Operation timed out"), 2);

    // Letting the stalled answers through after the time-out must not lead to another attempt.
    server().release();
    advance(10s);
    EXPECT_THAT(hits(), SizeIs(2));
}

}  // namespace
}  // namespace oblanto
