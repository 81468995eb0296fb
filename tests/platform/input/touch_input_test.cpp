/*
 * Drives a simulated hand over a panel with two boxes and checks which touch events and gestures
 * come out. Listeners write names to one list, which a test takes and compares in order, so the
 * order of events is checked as well as their presence. Gestures are made on the same boxes and
 * fed by the same hand.
 */
#include "platform/input/touch_input.h"

#include "platform/input/gestures/pan_gesture.h"
#include "platform/input/gestures/tap_gesture.h"
#include "platform/input/gestures/transform_gesture.h"
#include "support/box.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The boxes are built by the member initialisers, so the stage must stay declared before the
// panel, and the panel before the boxes it holds.
class TouchInputTest : public DeviceTest {
protected:
    // Each entry is the object's name and the kind of event, such as "left tap". The listeners end
    // with the test's lifetime.
    void record(DisplayObject& object, const QString& name) {
        const auto note = [&](Signal<TouchEvent&>& signal, const char* kind) {
            signal.add(lifetime_, [this, entry = name + " " + kind] { heard_ << entry; });
        };
        note(object.touchRollOver(), "over");
        note(object.touchBegin(), "begin");
        note(object.touchMove(), "move");
        note(object.touchEnd(), "end");
        note(object.touchTap(), "tap");
        note(object.touchRollOut(), "out");
    }

    // Empties the list as it is read, so the next expectation sees just what came after this call.
    QStringList take() { return std::exchange(heard_, {}); }

    Stage& stage_ = Stage::current();
    std::shared_ptr<Sprite> panel_ = addBox(stage_, {0, 0, 400, 400});
    std::shared_ptr<Sprite> left_ = addBox(*panel_, {0, 0, 100, 100});
    std::shared_ptr<Sprite> right_ = addBox(*panel_, {200, 0, 100, 100});
    QStringList heard_;
};

TEST_F(TouchInputTest, EventsGoToWhatIsUnderTheFingerAtThatMomentAndBubble) {
    record(*panel_, "panel");
    record(*left_, "left");
    record(*right_, "right");

    hand().tap(left_);
    // Begin, end and tap bubble from the box to the panel. Roll over reaches the panel first and
    // roll out reaches it last, as the finger enters and leaves the outer object around the inner
    // one.
    EXPECT_THAT(take(), ElementsAre("panel over", "left over", "left begin", "panel begin", "left end",
                                    "panel end", "left tap", "panel tap", "left out", "panel out"));

    hand().press(left_);
    take();
    hand().moveTo(right_);
    hand().lift();
    // The panel is under the finger the whole way, so it hears no roll over or out between the
    // boxes. The finger lifts from another box than it pressed, so there is no tap.
    EXPECT_THAT(take(), ElementsAre("left out", "right over", "right move", "panel move", "right end",
                                    "panel end", "right out", "panel out"));
}

TEST_F(TouchInputTest, ALiftIsKnownEvenIfItsListenerStopsItRemovesItselfAndThrows) {
    const QStringList& errors = expectUncaughtErrors();
    stage_.touchEnd().add(lifetime_, [this] { heard_ << "stage end"; });
    TouchInput::current().released().add(lifetime_, [this] { heard_ << "released"; });
    const std::weak_ptr<Sprite> doomed = left_;
    left_->touchEnd().add(lifetime_, [this](TouchEvent& event) {
        event.stopPropagation();
        // The fixture's own reference goes too, so the box can expire once the event is over.
        std::exchange(left_, nullptr)->removeFromParent();
    });
    right_->touchEnd().add(lifetime_, [] { throw Error("broken"); });

    hand().tap(left_);
    hand().tap(right_);

    // "stage end" is missing for both taps: the first listener stops the event and the second
    // throws. The release is still reported each time.
    EXPECT_THAT(take(), ElementsAre("released", "released"));
    EXPECT_THAT(errors, ElementsAre("broken"));
    EXPECT_TRUE(doomed.expired());
}

TEST_F(TouchInputTest, ACancelledFingerEndsDragsButPressesNothing) {
    record(*left_, "left");
    QPointF end;
    stage_.touchEnd().add(lifetime_, [&](const TouchEvent& event) { end = event.stagePosition; });

    hand().press(left_);
    hand().cancel();
    hand().lift();

    EXPECT_THAT(take(), ElementsAre("left over", "left begin", "left out"));
    // The end of a cancelled touch reaches the stage with a position far outside it, so a drag can
    // finish without any object seeming to be under the finger.
    EXPECT_LT(end.x(), -1000);
}

TEST_F(TouchInputTest, ThePointerStaysWithTheFirstFinger) {
    hand().press({10, 10}, 0);
    hand().press({300, 300}, 1);
    hand().moveTo({20, 10}, 0);
    hand().lift(0);
    hand().moveTo({350, 300}, 1);
    // The second finger moves after the first has lifted, yet the pointer stays where the first
    // one left it.
    EXPECT_EQ(stage_.pointerPosition(), QPointF(20, 10));
}

TEST_F(TouchInputTest, ADoubleTapIsTwoQuickStillTapsOfOneFingerInOnePlace) {
    const QPointF spot(50, 50);
    const struct {
        const char* name;
        std::function<void()> afterFirstTap;
        int recognized;
    } cases[] = {
        {"quick",
         [&] {
             // Five pixels off in each direction still counts as the same place.
             hand().tap({55, 55});
         },
         1},
        {"three taps", [&] { hand().doubleTap(spot); }, 1},
        {"slow", [&] { advance(500ms), hand().tap(spot); }, 0},
        {"far apart",
         [&] {
             hand().tap({350, 350});
         },
         0},
        {"dragged",
         [&] {
             hand().swipe(spot, {90, 50});
         },
         0},
        {"two fingers", [&] { hand().pinch(spot, 10, 10, 1); }, 0},
        {"cancelled", [&] { hand().press(spot), hand().cancel(); }, 0},
    };
    for (const auto& [name, afterFirstTap, expected] : cases) {
        // A new gesture for each case keeps the taps of the case before from counting. Its 2 is
        // the number of taps it waits for.
        TapGesture gesture(*panel_, 2);
        int recognized = 0;
        gesture.recognized().add(lifetime_, [&] { ++recognized; });
        hand().tap(spot);
        afterFirstTap();
        EXPECT_EQ(recognized, expected) << name;
    }
}

TEST_F(TouchInputTest, APanFollowsItsFingerOffTheTarget) {
    PanGesture pan(*left_);
    QPointF travelled;
    pan.began().add(lifetime_, [&] { travelled += pan.offset(); });
    pan.changed().add(lifetime_, [&] { travelled += pan.offset(); });
    pan.ended().add(lifetime_, [this] { heard_ << "ended"; });

    // Three pixels are too few to begin a pan, and the next drag starts outside the target, so
    // neither may end one.
    hand().drag({50, 50}, {53, 50});
    hand().drag(right_, left_);
    EXPECT_THAT(take(), IsEmpty());

    hand().drag({50, 50}, {50, 650});
    // Each offset is the way since the last report, and the first includes what was covered before
    // the pan was recognised. The sum is therefore the full 650 - 50 = 600, though the box is just
    // 100 high.
    EXPECT_EQ(travelled, QPointF(0, 600));
    EXPECT_THAT(take(), ElementsAre("ended"));
}

TEST_F(TouchInputTest, APinchReportsItsScaleAndCountsFingersBeforeTheirTouchEvents) {
    TransformGesture pinch(*panel_);
    double scale = 1;
    pinch.began().add(lifetime_, [this] { heard_ << "began"; });
    // Each change reports its scale relative to the one before, so the product is the whole: 600 /
    // 100 = 6.
    pinch.changed().add(lifetime_, [&] { scale *= pinch.scale(); });
    pinch.ended().add(lifetime_, [this] { heard_ << "ended"; });
    panel_->touchBegin().add(lifetime_, [&] { heard_ << QString::number(pinch.touchesCount()); });

    hand().pinch({200, 200}, 100, 600);

    // The second finger is counted, and the pinch begun, before the panel hears that finger's
    // touch begin.
    EXPECT_THAT(take(), ElementsAre("1", "began", "2", "ended"));
    EXPECT_NEAR(scale, 6, 1e-9);
    EXPECT_EQ(pinch.location(), QPointF(200, 200));
    EXPECT_EQ(pinch.touchesCount(), 0);
}

}  // namespace
}  // namespace oblanto
