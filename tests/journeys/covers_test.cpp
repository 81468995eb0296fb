#include <QDir>
#include <set>

#include "journeys/journey_test.h"
#include "screens/view/components/cover/publication_cover_image.h"
#include "screens/view/start/top_ten_item.h"

namespace oblanto {
namespace {

/// Each round is a start of its own, and a start's timing differs from the last one's.
constexpr int kRounds = 20;
/// In real time. Far longer than a synchronisation over a connection that is open takes.
constexpr std::chrono::milliseconds kSlowConnection{400};

using testing::ElementsAre;

struct CoverJourney : JourneyTest {
    CoverJourney() { publishIssues(3); }

    /// A cell's cover is visible once it has come, and its "loading" text has gone.
    [[nodiscard]] bool everyCoverShows() const {
        const auto cells = app.all<TopTenItem>();
        return !cells.empty() && app.all<PublicationCoverImage>().size() == cells.size() &&
               !app.shows(messageFor(DictionaryKeys::loading));
    }

    void emptyCoverCache() { ASSERT_TRUE(QDir(storageFile("cache/covers")).removeRecursively()); }

    /// Starts the app with a stored device, and waits until the start screen has settled.
    void start() {
        app.launch();
        awaitRestingScreen(segments::kStart);
    }

    /// The start screen shows the stored issues, asks for their covers, and then shows the issues again
    /// after an incremental synchronisation that brings a change. Over a call's connection that is already
    /// open, that takes less time than opening one for the covers.
    void expectEveryCoverAtTheNextStart() {
        backend().publish(publisher::testIssue(1));
        server().setConnectionDelay(kSlowConnection);
        server().clearRequests();
        start();
        app.await("every cover", [&] { return everyCoverShows(); });
        server().setConnectionDelay({});

        std::set<QString> asked;
        for (const publisher::Request& request : server().requests(route::kCovers)) {
            asked.insert(request.path);
        }
        EXPECT_THAT(asked, ElementsAre("paper/issue-1/cal", "paper/issue-2/cal", "paper/issue-3/cal"));
    }
};

TEST_F(CoverJourney, EveryCoverComesAtTheStartAfterOneWhereTheyFailed) {
    launchAndLogIn();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        emptyCoverCache();
        // Refused, or cut off when the run ends before they have come.
        const bool cutOff = round % 3 == 2;
        if (cutOff) {
            server().deliver(route::kCovers, {.stall = true});
        } else {
            server().serve(route::kCovers, Reply::error(round % 3 == 0 ? 503 : 404));
        }
        app.launch();
        if (cutOff) {
            app.await("the covers' stall", [&] { return server().stalled() == 3; });
        } else {
            awaitRestingScreen(segments::kStart);
            EXPECT_TRUE(app.shows(messageFor(DictionaryKeys::loading)));
        }
        server().restore(route::kCovers);
        server().release();
        expectEveryCoverAtTheNextStart();
    }
}

TEST_F(CoverJourney, EveryCoverComesAgainWhenTheCoverCacheWasEmptied) {
    launchAndLogIn();
    app.await("every cover", [&] { return everyCoverShows(); });
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        emptyCoverCache();
        expectEveryCoverAtTheNextStart();
    }
}

}  // namespace
}  // namespace oblanto
