/*
 * Checks which analytics hits reach the publisher while the app is activated, an issue is opened
 * and its pages are turned. Expected bodies are built whole and compared with those gathered since
 * the previous check, so a hit too many fails the test as surely as a missing one.
 */
#include "core/model/device/device_token.h"
#include "journeys/journey_test.h"
#include "screens/view/start/top_ten_item.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct AnalyticsJourney : JourneyTest {
    /// The bodies that have reached the publisher since the last call.
    QStringList newHits() {
        // Without the rest, a hit still on its way would be counted in the next step.
        app.awaitRest();
        QStringList bodies;
        for (const auto& request : server().requests(route::kCollect)) {
            bodies << request.body;
        }
        server().clearRequests();
        return bodies;
    }

    // The id is read from the running app, so launch it first.
    QString hit(const QString& content) {
        return "v=1&tid=UA-12345678-1&cid=" +
               app.root().context().injector().get<DeviceToken>()->anonymousUuid +
               "&sd=32&sr=768x1024&ul=sv-se&vp=768x1024&" + content;
    }

    // Page 2 gives the path /oblanto/1/2, percent-encoded.
    QString viewOf(int page) {
        return hit("t=pageview&dh=www.oblanto.example&dp=%2Foblanto%2F1%2F" + QString::number(page) +
                   "&dt=%2FOblanto%20nr%201");
    }
};

TEST_F(AnalyticsJourney, ThePublisherHearsOfActivationsIssuesAndPagesButNothingBeforeTheLogin) {
    backend().publish(publisher::testIssue(1, 7));
    launchAndLogIn();
    EXPECT_THAT(newHits(), IsEmpty()) << "The app was activated before the login";

    Runtime::current().activate().dispatch();
    EXPECT_THAT(newHits(), ElementsAre(hit("t=event&ec=app&ea=app-activate&el=iPad%202%20WiFi&ev=0")));

    hand().tap(app.the<TopTenItem>());
    app.awaitScreen(segments::kReader);
    EXPECT_THAT(newHits(),
                UnorderedElementsAre(
                    hit("t=event&ec=publication&ea=publication-open&el=%2Foblanto%2F1%2F&ev=0"), viewOf(1)));

    hand().swipe({600, 400}, {200, 400});
    EXPECT_THAT(newHits(), ElementsAre(viewOf(2)));

    // Turning the device adds page 3 beside page 2, and page 2 is not reported again.
    hand().rotate();
    EXPECT_THAT(newHits(), ElementsAre(viewOf(3)));

    hand().swipe({600, 400}, {200, 400});
    // A swipe now brings two pages, whose hits may come in either order.
    EXPECT_THAT(newHits(), UnorderedElementsAre(viewOf(4), viewOf(5)));
}

}  // namespace
}  // namespace oblanto
