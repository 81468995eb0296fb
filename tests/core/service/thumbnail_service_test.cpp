/*
 * Loads covers through the thumbnail service and checks what it asks of the server and keeps in
 * the cache directory. One test repeats loads and removes a cover, under a key full of awkward
 * characters. The other feeds the service replies that must leave no file.
 */
#include "core/inventory_test.h"
#include "core/service/cover/i_thumbnail_service.h"
#include "foundation/async/async_events.h"

namespace oblanto {
namespace {

using enum PublicationCoverType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ThumbnailServiceTest = InventoryTest;

TEST_F(ThumbnailServiceTest, FetchesEachCoverOnceUntilItIsRemoved) {
    publisher::Issue issue = testIssue(1);
    // The slash must be escaped in the file name too, or the key would lead out of the cache
    // directory.
    issue.key = "../a?b";
    backend().publish(issue);
    const auto covers = get<IThumbnailService>();
    for (const auto type : {Large, Small, Large, Small}) {
        valueOf(*this, covers->loadThumbnail(issue.key, type));
        EXPECT_EQ(covers->bytes(), type == Large ? issue.largeCover : issue.smallCover);
    }
    ASSERT_THAT(server().requests(route::kCovers), SizeIs(2));
    EXPECT_EQ(server().requests(route::kCovers)[0].path, "paper/..%2Fa%3Fb/cal");

    covers->removeThumbnail(issue.key, Small);
    EXPECT_THAT(filesIn("cache/covers"), ElementsAre("..%2Fa?b_coverL.jpg"));
}

TEST_F(ThumbnailServiceTest, CachesNothingButAPictureThatArrivesInTime) {
    const auto covers = get<IThumbnailService>();
    // The first has a picture but the wrong status, the second a good status but no picture.
    for (const Reply& reply :
         {Reply{.status = 404, .body = testIssue(1).smallCover}, Reply{.body = "<html/>"}}) {
        server().serve(route::kCovers, reply);
        EXPECT_FALSE(faultOf(*this, covers->loadThumbnail("a", Small)).has<AsyncTimeoutEvent>());
    }
    server().deliver(route::kCovers, {.stall = true});
    const auto late = covers->loadThumbnail("a", Small);
    advance(10s);
    ASSERT_FALSE(late.pending());
    EXPECT_TRUE(late.fault()->has<AsyncTimeoutEvent>());
    EXPECT_THAT(filesIn("cache/covers"), IsEmpty());
}

}  // namespace
}  // namespace oblanto
