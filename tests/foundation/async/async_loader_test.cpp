/*
 * Checks how a load settles for a valid PNG, for undecodable bytes, for empty input and across a
 * restart.
 */
#include "foundation/async/async_loader.h"

#include <QBuffer>

#include "foundation/async/async_events.h"
#include "support/device_test.h"
#include "support/promises.h"

namespace oblanto {
namespace {

using AsyncLoaderTest = DeviceTest;

TEST_F(AsyncLoaderTest, DecodesAPictureAndRejectsAnythingElse) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    image.save(&png, "PNG");

    EXPECT_EQ(valueOf(*this, AsyncLoader::load(png.data()))->image().size(), QSize(3, 2));
    EXPECT_TRUE(faultOf(*this, AsyncLoader::load("no picture")).has<ErrorEvent>());
    // Empty input has a fault of its own kind, distinct from the ErrorEvent for undecodable bytes.
    EXPECT_TRUE(faultOf(*this, AsyncLoader::load({})).has<AsyncShortCircuitEvent>());

    // Nothing waits for this load, so the restart meets it unfinished and has to abort its
    // promise.
    const auto abandoned = AsyncLoader::load(png.data());
    restart();
    EXPECT_EQ(abandoned.state(), PromiseState::ABORTED);
}

}  // namespace
}  // namespace oblanto
