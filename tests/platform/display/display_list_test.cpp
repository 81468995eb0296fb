#include <limits>

#include "platform/display/stage.h"
#include "support/device_test.h"
#include "support/pictures.h"

namespace oblanto {
namespace {

class DisplayListTest : public DeviceTest {
protected:
    Stage& stage = Stage::current();
};

TEST_F(DisplayListTest, BoundsCountHiddenAndTransparentContentAndFollowChanges) {
    const auto parent = std::make_shared<Sprite>();
    parent->addChild(blockAt({10, 10, 20, 20}, Qt::transparent));
    const auto inner = parent->addChild(std::make_shared<Sprite>());
    const auto hidden = inner->addChild(blockAt({50, 0, 10, 5}));
    hidden->setVisible(false);
    parent->addChild(std::make_shared<Sprite>())->setPosition({-500, -500});
    EXPECT_EQ(parent->bounds(), QRectF(10, 0, 50, 30));

    hidden->setScale(2);
    parent->setScaleX(3);
    EXPECT_EQ(parent->width(), 180);
    EXPECT_EQ(hidden->boundsIn(stage), QRectF(150, 0, 60, 10));

    hidden->removeFromParent();
    EXPECT_EQ(parent->bounds(), QRectF(10, 10, 20, 20));
}

TEST_F(DisplayListTest, ASizeSetsTheScaleAndReadsBackExactly) {
    const auto block = blockAt({0.1, 0, 49, 49});
    for (int width = 0; width < 1000; ++width) {
        block->setWidth(width);
        ASSERT_EQ(block->width(), width);
    }
    block->setWidth(98);
    block->setWidth(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(block->transform(), QTransform(2, 0, 0, 1, 0.1, 0));

    const auto empty = std::make_shared<Sprite>();
    empty->setWidth(10);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayListTest, AScrollRectangleMeasuresShiftsAndClips) {
    const auto window = stage.addChild(blockAt({100, 100, 500, 500}));
    window->setScrollRect(QRectF(20, 30, 50, 60));

    EXPECT_EQ(window->boundsInParent(), QRectF(100, 100, 50, 60));
    EXPECT_EQ(window->globalToLocal({100, 100}), QPointF(20, 30));
    EXPECT_EQ(stage.touchTargetAt({149, 159}), window);
    EXPECT_EQ(stage.touchTargetAt({151, 159}).get(), &stage);
}

TEST_F(DisplayListTest, ATouchFindsTheTopmostEnabledObject) {
    const auto parent = stage.addChild(std::make_shared<Sprite>());
    const auto lower = parent->addChild(blockAt({0, 0, 50, 50}));
    const auto upper = parent->addChild(blockAt({0, 0, 100, 100}, Qt::transparent));
    EXPECT_EQ(stage.touchTargetAt({10, 10}), upper);

    upper->setTouchEnabled(false);
    EXPECT_EQ(stage.touchTargetAt({10, 10}), lower);
    EXPECT_EQ(stage.touchTargetAt({70, 70}), parent);

    parent->setTouchChildren(false);
    EXPECT_EQ(stage.touchTargetAt({10, 10}), parent);

    upper->setVisible(false);
    EXPECT_EQ(stage.touchTargetAt({70, 70}).get(), &stage);
    parent->setMask(blockAt({20, 20, 10, 10}));
    EXPECT_EQ(stage.touchTargetAt({10, 10}).get(), &stage);
}

TEST_F(DisplayListTest, ChildrenMoveBetweenPlacesAndParentsButNeverIntoThemselves) {
    const auto first = stage.addChild(std::make_shared<Sprite>());
    const auto second = stage.addChild(std::make_shared<Sprite>());
    const auto third = stage.addChild(std::make_shared<Sprite>());
    stage.addChild(first);
    stage.addChildAt(third, 0);
    EXPECT_THAT(std::vector(stage.children().begin(), stage.children().end()),
                testing::ElementsAre(third, second, first));

    first->addChild(second);
    EXPECT_EQ(stage.numChildren(), 2);
    EXPECT_THROW(second->addChild(first), ArgumentError);
}

TEST_F(DisplayListTest, StageEventsComeInPairsEvenWhenAListenerRemovesTheObject) {
    QStringList events;
    const auto parent = std::make_shared<Sprite>();
    const auto child = parent->addChild(std::make_shared<Sprite>());
    for (const auto& entry :
         {std::pair{parent.get(), QString("parent")}, std::pair{child.get(), QString("child")}}) {
        entry.first->addedToStage().add(lifetime_, [&events, entry] { events << "+" + entry.second; });
        entry.first->removedFromStage().add(lifetime_, [&events, entry] {
            EXPECT_TRUE(entry.first->stage());
            events << "-" + entry.second;
        });
    }
    stage.addChild(parent);
    stage.setFocus(child);
    stage.removeChild(parent);
    EXPECT_EQ(events.join(' '), "+parent +child -parent -child");
    EXPECT_FALSE(stage.focus());

    events.clear();
    parent->addedToStage().add(lifetime_, [&] { parent->removeFromParent(); });
    stage.addChild(parent);
    EXPECT_EQ(events.join(' '), "+parent -parent");
    EXPECT_FALSE(child->stage());
}

TEST_F(DisplayListTest, RenderComesOncePerFrameAndARequestInsideItGetsTheNextFrame) {
    int renders = 0;
    stage.render().add(lifetime_, [&] {
        if (++renders == 1) {
            stage.invalidate();
        }
    });
    stage.invalidate();
    stage.invalidate();
    advance(1s);
    EXPECT_EQ(renders, 2);
    EXPECT_TRUE(FrameLoop::current().idle());
}

TEST_F(DisplayListTest, TheEndOfTheRunTakesEverythingOffTheStage) {
    const auto survivor = stage.addChild(blockAt({0, 0, 1, 1}));
    const std::weak_ptr dropped = stage.addChild(blockAt({0, 0, 1, 1}));
    restart();
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(survivor->stage());
    EXPECT_EQ(Stage::current().numChildren(), 0);
}

}  // namespace
}  // namespace oblanto
