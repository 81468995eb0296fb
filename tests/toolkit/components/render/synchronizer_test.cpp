#include <functional>

#include "toolkit/components/containers/container.h"
#include "toolkit/components/layout_fixture.h"
#include "toolkit/components/render/frame_synchronizer.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

struct Screen : Container {
    Screen() {
        layOutOnRender([this] {
            ++passes;
            setSize(100_pct, 100_pct);
            draw();
            setMinWidth(passes);
            afterPass();
        });
    }

    int passes = 0;
    std::function<void()> afterPass = [] {};
};

struct RenderSynchronizerTest : LayoutTest {
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
};

TEST_F(RenderSynchronizerTest, ManyChangesGiveOnePassOnceOnTheStageAndThenNothingRuns) {
    screen->setItem(block(10, 10));
    screen->setLayout({.left = 3});
    runFrames(2);
    EXPECT_EQ(screen->passes, 0);

    stage().addChild(screen);
    runFrames(3);

    EXPECT_EQ(screen->passes, 1);
    EXPECT_EQ(screen->bounds(), QRectF(0, 0, 768, 1024));
    EXPECT_TRUE(FrameLoop::current().idle());
}

TEST_F(RenderSynchronizerTest, OnlyANewStageSizeGivesAPassAndNoneFollowsDispose) {
    stage().addChild(screen);
    runFrames();
    stage().setSize({768, 1024});
    runFrames();
    EXPECT_EQ(screen->passes, 1);

    stage().setSize({1024, 768});
    runFrames();
    EXPECT_EQ(screen->passes, 2);
    EXPECT_EQ(screen->bounds(), QRectF(0, 0, 1024, 768));

    screen->setItem(block(10, 10));
    screen->dispose();
    stage().setSize({768, 1024});
    runFrames();
    EXPECT_EQ(screen->passes, 2);
}

TEST_F(RenderSynchronizerTest, AScreenMayBeDroppedInItsOwnPass) {
    const std::weak_ptr<Screen> watched = stage().addChild(screen);
    screen->afterPass = [this] {
        screen->dispose();
        std::exchange(screen, nullptr)->removeFromParent();
    };
    runFrames();
    EXPECT_TRUE(watched.expired());
}

struct FrameSynchronizerTest : DeviceTest, IDrawable {
    void draw(bool /*force*/) override { draws.push_back(synchronizer.remainingFrames()); }

    FrameSynchronizer synchronizer{*this, 3};
    std::vector<int> draws;
};

TEST_F(FrameSynchronizerTest, DrawsOnTheNextFramesAndThenStopsTicking) {
    synchronizer.invalidate();
    runFrames();
    synchronizer.invalidate();
    runFrames(5);

    EXPECT_THAT(draws, ElementsAre(2, 1, 0));
    EXPECT_FALSE(synchronizer.invalidated());
    EXPECT_TRUE(FrameLoop::current().idle());
}

TEST_F(FrameSynchronizerTest, AResetLetsTheRunGoOnUnlessItIsImmediate) {
    synchronizer.invalidate();
    runFrames();
    synchronizer.reset(false);
    runFrames();
    synchronizer.invalidate();
    runFrames();
    synchronizer.setNumFrames(10);
    runFrames();
    synchronizer.reset(true);
    runFrames();
    synchronizer.dispose();
    synchronizer.invalidate();
    runFrames();

    EXPECT_THAT(draws, ElementsAre(2, 1, 2, 9));
}

}  // namespace
}  // namespace oblanto
