/*
 * Plays tweens on a sprite in simulated time and reads its values between the steps. Each test
 * advances the clock by hand, so a value follows from its easing and the time passed, and
 * completions counts how often the end was reported.
 */
#include "platform/tween/tween.h"

#include "platform/display/sprite.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

class TweenTest : public DeviceTest {
protected:
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    int completions = 0;
};

TEST_F(TweenTest, AGroupMovesEachValueByItsEasingAndKeepsItselfAliveUntilTheLongestEnds) {
    auto group = Tween::parallel({Tween::fade(sprite, 0, 1, 1s, Easing::SineIn),
                                  Tween::of(sprite, &DisplayObject::setY, 100, 300, 2s)});
    group->complete().add(lifetime_, [&] { ++completions; });
    group->play();
    // Gives up the test's own reference, so from here the running group has to stay alive by
    // itself.
    const std::weak_ptr playing = std::exchange(group, nullptr);
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_EQ(sprite->y(), 100);

    advance(500ms);
    // Halfway, SineIn gives 1 - cos(45°) = 0.29. The movement is a quarter done: 100 + 200 / 4 =
    // 150.
    EXPECT_NEAR(sprite->alpha(), 0.29, 0.02);
    EXPECT_NEAR(sprite->y(), 150, 2);
    advance(1s);
    EXPECT_EQ(sprite->alpha(), 1);
    EXPECT_EQ(completions, 0);

    advance(1s);
    EXPECT_EQ(sprite->y(), 300);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(playing.expired());
    EXPECT_TRUE(FrameLoop::current().idle());
}

TEST_F(TweenTest, StoppingLeavesTheValueAndATargetMayGoAway) {
    const auto fade = Tween::fade(sprite, 1, 0, 1s);
    fade->complete().add(lifetime_, [&] { ++completions; });
    fade->play();
    advance(250ms);
    fade->stop();
    advance(2s);
    EXPECT_NEAR(sprite->alpha(), 0.75, 0.02);
    EXPECT_EQ(completions, 0);

    fade->play();
    const std::weak_ptr target = std::exchange(sprite, nullptr);
    EXPECT_TRUE(target.expired());
    advance(2s);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace oblanto
