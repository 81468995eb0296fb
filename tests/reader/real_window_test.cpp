/*
 * Runs the reader in a window on a real display, with input sent through the window instead of the
 * simulated hand. Loading, page turns and zooming take their own time there, so each step waits
 * for a condition before the next one starts.
 */
#include "support/real_window.h"

#include <QTemporaryDir>

#include "platform/display/stage.h"
#include "publisher/issues/bundle_writer.h"
#include "publisher/issues/test_issues.h"
#include "reader/reader.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

TEST(ReaderInARealWindow, TheMouseTurnsPagesAndCtrlWheelZooms) {
    onRealDisplay([] {
        RealWindow window;
        const QTemporaryDir folder;
        putFile(folder.filePath("issue.qv"), publisher::writeBundle(publisher::testIssue(1)));
        const auto data = std::make_shared<ReadBundleDataRunnable>(folder.filePath("issue.qv"));
        const IPromise<> opening = data->execute();
        ASSERT_TRUE(window.waitUntil([&] { return !opening.pending(); }));

        Stage& stage = Stage::current();
        const auto reader = stage.addChild(std::make_shared<Reader>(
            "issue", std::make_shared<Bundle>(*data), stage, std::make_shared<RenderSynchronizer>(),
            std::make_shared<ReaderChangeDefinition>()));
        // No screen hosts the reader here, so the test does the layout itself: initialize, then
        // both sizes, then draw.
        reader->initialize();
        reader->setWidth(stage.width());
        reader->setHeight(stage.height());
        reader->draw();

        window.drag({700, 500}, {100, 500});
        // Waiting for the frame loop as well keeps the zoom from starting while the strip still
        // moves.
        ASSERT_TRUE(
            window.waitUntil([&] { return reader->currentIndex() == 2 && FrameLoop::current().idle(); }));
        window.pinch({384, 512}, 6);
        EXPECT_TRUE(
            window.waitUntil([&] { return reader->item()->adapter().mode() == ImageAdapterMode::reading; }));
        // 20 steps out against 6 in go well past the whole page, and the zoom has to end there
        // without turning it.
        window.pinch({384, 512}, -20);
        EXPECT_TRUE(window.waitUntil([&] { return !reader->zoomContainer().zoomed(); }));
        EXPECT_EQ(reader->currentIndex(), 2);
    });
}

}  // namespace
}  // namespace oblanto
