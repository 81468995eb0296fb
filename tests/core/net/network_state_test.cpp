/*
 * Follows the shared network state through its status signal while a fake server answers, refuses
 * or stalls the ping. The fixture turns each update into a short text and queues it, so a test
 * starts a check and then takes the next report. Updates arrive after every check, changed or not.
 */
#include "core/net/network_state.h"

#include "core/app/app_config.h"
#include "support/backend_test.h"

namespace oblanto {
namespace {

class NetworkStateTest : public BackendTest {
protected:
    NetworkStateTest() {
        NetworkState::current().statusUpdated().add(lifetime_, [this](const NetworkStatusUpdate& update) {
            reports_ << (update.wentOnline() || update.wentOffline() ? "went " : "still ") +
                            nameOf(update.status);
        });
    }

    QString nextReport() {
        // Gives "none" when no report comes in time, so a missing update shows up as a failed
        // comparison.
        return waitUntil([&] { return !reports_.isEmpty(); }) ? reports_.takeFirst() : "none";
    }

    QString check() {
        NetworkState::current().start();
        return nextReport();
    }

    QStringList reports_;
};

TEST_F(NetworkStateTest, IsOfflineUntilAPingSucceedsAndReportsEveryCheck) {
    EXPECT_TRUE(NetworkState::current().offline());
    // A server that answers with an error counts as offline, just like one that cannot be reached.
    server().serve(route::kPing, Reply::error(503));
    EXPECT_EQ(check(), "still offline");
    server().restore(route::kPing);
    EXPECT_EQ(check(), "went online");
    EXPECT_EQ(check(), "still online");

    server().setOnline(false);
    // No check is started by hand here; the ping has to come from the repeating timer.
    advance(AppConfig::current().pingIntervalInMs);
    EXPECT_EQ(nextReport(), "went offline");

    const auto ping = server().requests(route::kPing).at(0);
    EXPECT_EQ(ping.method, "HEAD");
    EXPECT_EQ(ping.header("Accept"), "text/xml");
}

TEST_F(NetworkStateTest, APingFailsAfterTenSilentSeconds) {
    server().deliver(route::kPing, {.stall = true});
    NetworkState::current().start();
    // The two steps add up to 10000 ms, which pins the limit to the millisecond.
    advance(9999ms);
    EXPECT_EQ(reports_, QStringList());
    advance(1ms);
    EXPECT_EQ(reports_, QStringList{"still offline"});
}

}  // namespace
}  // namespace oblanto
