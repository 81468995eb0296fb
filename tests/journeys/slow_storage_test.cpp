#include "foundation/data/sql_runner.h"
#include "journeys/journey_test.h"
#include "screens/view/archive/inventory_list_item.h"
#include "screens/view/components/cover/publication_cover_image.h"
#include "screens/view/start/top_ten_item.h"

namespace oblanto {
namespace {

/// On the clock of the device, which the network does not wait for: long enough for a login to be answered
/// while the first batch waits.
constexpr auto kDatabaseLatency = 1500ms;

/// The first start of a phone whose flash is slow and busy, as it is while the phone is set up.
struct SlowStorageJourney : JourneyTest {
    SlowStorageJourney() {
        publishIssues(2);
        environment().databaseLatency = kDatabaseLatency;
    }

    /// Every cell of this kind has its cover, and no notice came up meanwhile.
    template <class Cell>
    void awaitEveryCover() {
        app.await("every cover", [&] {
            expectNoNotice();
            const auto cells = app.all<Cell>();
            return std::ssize(cells) == 2 && app.all<PublicationCoverImage>().size() == cells.size() &&
                   !app.shows(messageFor(DictionaryKeys::loading));
        });
        app.await("the database", [&] {
            expectNoNotice();
            return app.get<SQLRunner>()->state() == SQLRunner::RunnerState::READY;
        });
        app.awaitRest();
        expectNoNotice();
    }

    void expectNoNotice() {
        if (const auto notice = std::dynamic_pointer_cast<NoticeViewXovel>(app.dialog())) {
            throw Error("A notice came up: " + app.texts(notice.get()).join(' '));
        }
    }
};

TEST_F(SlowStorageJourney, TheFirstStartShowsTheCoversWithoutANotice) {
    app.launch();
    app.logIn(backend().account().user, backend().account().password);
    awaitEveryCover<TopTenItem>();
}

TEST_F(SlowStorageJourney, TheArchiveRightAfterTheFirstLoginShowsTheCoversWithoutANotice) {
    app.launch();
    app.logIn(backend().account().user, backend().account().password);
    app.awaitScreen(segments::kStart);
    app.press(symbols::ButtonArchiveGraphic);
    app.awaitScreen(segments::kInventory);
    awaitEveryCover<InventoryListItem>();
}

}  // namespace
}  // namespace oblanto
