/*
 * Builds small trees of sprites and blocks and checks how they are measured, touched, rearranged
 * and told of changes. Some trees hang from the run's stage, others stay detached. Expected
 * rectangles are worked out by hand, except in one test that recomputes them from the objects' own
 * transforms and compares without tolerance. Listeners are tied to the fixture's lifetime, and
 * frames pass when a test calls advance().
 */
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "platform/display/geometry.h"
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
    // The blocks span x 10 to 30 and 50 to 60, y 10 to 30 and 0 to 5. The empty sprite at -500 has
    // no extent, so it must not stretch the union.
    EXPECT_EQ(parent->bounds(), QRectF(10, 0, 50, 30));

    hidden->setScale(2);
    parent->setScaleX(3);
    // The hidden block now spans x 50 to 70, so the content is 60 wide and, tripled, 180. The
    // parent is not on the stage, yet its scale counts in boundsIn(): 50 * 3 = 150.
    EXPECT_EQ(parent->width(), 180);
    EXPECT_EQ(hidden->boundsIn(stage), QRectF(150, 0, 60, 10));

    hidden->removeFromParent();
    EXPECT_EQ(parent->bounds(), QRectF(10, 10, 20, 20));
}

TEST_F(DisplayListTest, ASizeSetsTheScaleAndReadsBackExactly) {
    const auto block = blockAt({0.1, 0, 49, 49});
    // Width 0 makes the scale 0, so the next width has to be derived from the unscaled 49. In
    // doubles 49 * (1.0 / 49) falls just short of 1, which the exact comparison would catch.
    for (int width = 0; width < 1000; ++width) {
        block->setWidth(width);
        ASSERT_EQ(block->width(), width);
    }
    block->setWidth(98);
    block->setWidth(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(block->transform(), QTransform(2, 0, 0, 1, 0.1, 0));

    const auto empty = std::make_shared<Sprite>();
    // With nothing drawn there is no width to scale, so the scale must stay 1 rather than become
    // infinite.
    empty->setWidth(10);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayListTest, AScrollRectangleMeasuresShiftsAndClips) {
    const auto window = stage.addChild(blockAt({100, 100, 500, 500}));
    window->setScrollRect(QRectF(20, 30, 50, 60));

    EXPECT_EQ(window->boundsInParent(), QRectF(100, 100, 50, 60));
    EXPECT_EQ(window->globalToLocal({100, 100}), QPointF(20, 30));
    // The rectangle covers 100 to 150 by 100 to 160 on the stage, so x = 151 misses although the
    // block is 500 wide.
    EXPECT_EQ(stage.touchTargetAt({149, 159}), window);
    EXPECT_EQ(stage.touchTargetAt({151, 159}).get(), &stage);
}

TEST_F(DisplayListTest, MeasuresInAnotherSpaceExactlyAsTheTransformsOnTheWayWould) {
    struct Level {
        QPointF position;
        double scale = 1;
        double rotation = 0;
        std::optional<QRectF> window;
    };
    // Each chain hangs below one root, outermost level first. The offsets of 1e-13 and the scale
    // of 1 + 1e-13 lie below the 1e-12 that Qt's fuzzy comparisons take for zero, and 0.1, 0.2 and
    // -0.3 leave a tiny remainder in doubles, so a shortcut that adds offsets could differ from
    // real transforms here.
    const std::vector<std::vector<Level>> chains{
        {{{10, 20}}, {{0.1, 0.2}}, {{-0.3, 5}}},
        {{{7, 0}}, {{3, 4}, 1, 0, QRectF(3.5, -2, 100, 100)}, {{0.25, 0}}},
        {{{1e-13, 0}}, {{5, 1e-13}}, {{0, 0}, 1, 0, QRectF(1e-13, 0, 9, 9)}},
        {{{0.1, 0}}, {{0.2, 0}}, {{-0.3, 0}}, {{4, 4}}},
        {{{10, 10}}, {{1, 2}, 2}, {{3, 3}, 1 + 1e-13}},
        {{{10, 10}}, {{1, 2}, 1, 90}, {{3, 3}}},
    };
    const auto elsewhere = stage.addChild(std::make_shared<Sprite>());
    elsewhere->setPosition({0.7, -3});
    for (const auto& chain : chains) {
        const auto root = stage.addChild(std::make_shared<Sprite>());
        std::shared_ptr<Sprite> leaf = root;
        for (const Level& level : chain) {
            leaf = leaf->addChild(std::make_shared<Sprite>());
            leaf->setPosition(level.position);
            leaf->setScale(level.scale);
            leaf->setRotation(level.rotation);
            leaf->setScrollRect(level.window);
        }
        leaf->drawing().fillRect({0.5, 0.25, 7, 3}, Qt::red);

        for (const DisplayObject* object = leaf.get(); object != root.get(); object = object->parent()) {
            // QRectF's own == is fuzzy and would hide the last-digit differences this test looks
            // for; arrays of doubles compare exactly.
            const auto exactly = [](const QRectF& rect) {
                return std::array{rect.x(), rect.y(), rect.width(), rect.height()};
            };
            const auto window = object->scrollRect();
            const QTransform toParent =
                window ? translationBy(-window->topLeft()) * object->transform() : object->transform();
            // The reference result: multiplies transforms from the object upwards. If the walk
            // meets `space`, the product is complete, as with root. If it runs off the top, as
            // with elsewhere, the product maps to global coordinates and the inverse of the
            // space's global transform finishes the way.
            const auto throughTransforms = [&](const DisplayObject* space) {
                QTransform toSpace;
                const DisplayObject* step = object;
                for (; step != nullptr && step != space; step = step->parent()) {
                    const auto shown = step->scrollRect();
                    toSpace *=
                        shown ? translationBy(-shown->topLeft()) * step->transform() : step->transform();
                }
                return exactly((step != nullptr ? toSpace : toSpace * space->globalTransform().inverted())
                                   .mapRect(object->bounds()));
            };
            EXPECT_EQ(exactly(object->boundsInParent()), exactly(toParent.mapRect(object->bounds())));
            if (!object->parent()->scrollRect()) {
                EXPECT_EQ(exactly(object->parent()->bounds()), exactly(object->boundsInParent()));
            }
            EXPECT_EQ(exactly(object->boundsIn(*root)), throughTransforms(root.get()));
            EXPECT_EQ(exactly(object->boundsIn(*elsewhere)), throughTransforms(elsewhere.get()));
        }
    }
}

TEST_F(DisplayListTest, ATouchFindsTheTopmostEnabledObject) {
    const auto parent = stage.addChild(std::make_shared<Sprite>());
    const auto lower = parent->addChild(blockAt({0, 0, 50, 50}));
    const auto upper = parent->addChild(blockAt({0, 0, 100, 100}, Qt::transparent));
    EXPECT_EQ(stage.touchTargetAt({10, 10}), upper);

    upper->setTouchEnabled(false);
    EXPECT_EQ(stage.touchTargetAt({10, 10}), lower);
    // Only the disabled block covers (70, 70), so the touch passes to its parent and is not lost.
    EXPECT_EQ(stage.touchTargetAt({70, 70}), parent);

    parent->setTouchChildren(false);
    EXPECT_EQ(stage.touchTargetAt({10, 10}), parent);

    upper->setVisible(false);
    EXPECT_EQ(stage.touchTargetAt({70, 70}).get(), &stage);
    // The lower block still covers (10, 10), but the mask leaves only 20 to 30 touchable.
    parent->setMask(blockAt({20, 20, 10, 10}));
    EXPECT_EQ(stage.touchTargetAt({10, 10}).get(), &stage);
}

TEST_F(DisplayListTest, ChildrenMoveBetweenPlacesAndParentsButNeverIntoThemselves) {
    const auto first = stage.addChild(std::make_shared<Sprite>());
    const auto second = stage.addChild(std::make_shared<Sprite>());
    const auto third = stage.addChild(std::make_shared<Sprite>());
    stage.addChild(first);
    // Adding a child again moves it to the top, giving second, third, first; index 0 then brings
    // third to the bottom.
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
    // Runs after the logging listener, in the middle of the announcement. The child has not been
    // told of the stage yet, so it must hear of neither arrival nor removal.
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
    // Two requests share the first render; the one made inside it causes the second, after which
    // the loop must fall idle.
    stage.invalidate();
    stage.invalidate();
    advance(1s);
    EXPECT_EQ(renders, 2);
    EXPECT_TRUE(FrameLoop::current().idle());
}

TEST_F(DisplayListTest, TheEndOfTheRunTakesEverythingOffTheStage) {
    const auto survivor = stage.addChild(blockAt({0, 0, 1, 1}));
    // Only the stage owns this block, so it must be freed with the run, while the survivor lives
    // on detached.
    const std::weak_ptr dropped = stage.addChild(blockAt({0, 0, 1, 1}));
    restart();
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(survivor->stage());
    EXPECT_EQ(Stage::current().numChildren(), 0);
}

}  // namespace
}  // namespace oblanto
