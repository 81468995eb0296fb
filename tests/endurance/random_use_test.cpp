/*
 * Fires weighted random actions at a simulated app until the wanted number is reached or a check
 * fails. Each round counts the current path, draws an entry from the action table and performs it
 * through the fixture's hand, server or runtime, then sometimes lets time pass or renders a frame.
 * At regular intervals the app is launched afresh on a random device with a mended network. A busy
 * dialog is sometimes waited out between actions, and once more at the end.
 */
#include <iostream>

#include "core/app/app_config.h"
#include "endurance/endurance_test.h"
#include "platform/display/stage.h"
#include "screens/view/dialogs/busy_view_xovel.h"
#include "toolkit/components/stage_text_input.h"
#include "toolkit/components/text_input.h"

namespace oblanto {
namespace {

constexpr int kActionsPerLaunch = 500;

/// A user who knows nothing of the screens, does anything at any time, and has a poor line. The sanitizers
/// and the fixture watch for crashes, leaks and uncaught errors; each action is printed, for when they find
/// one.
class RandomUse : public EnduranceTest {
protected:
    RandomUse() {
        for (int count = 0; count < 12; ++count) {
            publishIssue();
        }
    }

    void launch() {
        // The last action before a relaunch may have left the server offline, failing or stalling,
        // and the launch has to reach the login screen.
        mendNetwork();
        environment().device = deviceInfoOf(anyOf(sim::kDeviceModels));
        backend().accounts().forgetDevices();
        app.launch();
        app.awaitScreen(segments::kLogin);
    }

    void act() {
        int lot = random_.bounded(100);
        // The predicate counts the draw down as it walks the table. A draw of 58 leaves 3 after
        // "tap" (55) and falls to -3 at "double tap" (6), which is then chosen.
        const Action& action =
            *std::ranges::find_if(actions_, [&](const Action& each) { return (lot -= each.percent) < 0; });
        // std::endl flushes, so the line is out even if the action itself brings the process down.
        std::cout << action.name << " at " << qPrintable(app.path()) << std::endl;
        action.perform();
        // Some actions fall into a transition, and some after it.
        std::ignore = runUntil([] { return false; }, oneIn(8) ? 250ms : 0ms);
        if (oneIn(4)) {
            std::ignore = Stage::current().frame();
        }
    }

    void expectBusyDialogToClose() {
        // The search's time-out is the longest that a busy dialog waits for.
        const Duration end = clock().elapsed() + AppConfig::current().searchTimeout + 1min;
        // Each round gives the dialog a chance to close, or a request to stall, and then moves on
        // by a second so that time-outs can run out. The time limit makes a dialog that stays open
        // fail the expectation below instead of looping forever.
        while (busy() && clock().elapsed() < end) {
            std::ignore = runUntil([this] { return !busy() || server().stalled() > 0; }, 100ms);
            advance(1s);
        }
        EXPECT_FALSE(busy()) << "at " << qPrintable(app.path());
    }

    [[nodiscard]] bool busy() const {
        // The cast of a null pointer gives null, so having no dialog at all counts as not busy.
        return std::dynamic_pointer_cast<BusyViewXovel>(app.dialog()) != nullptr;
    }

private:
    struct Action {
        const char* name;
        int percent;
        std::function<void()> perform;
    };

    QPointF anywhere() {
        const Stage& stage = Stage::current();
        return {random_.bounded(stage.width()), random_.bounded(stage.height())};
    }

    /// The middle of something that a finger can reach. Each kind of thing is as likely as any other, so that
    /// a screenful of cells doesn't starve the buttons.
    QPointF control() {
        Stage& stage = Stage::current();
        // The "nothing" entry keeps the map from being empty when no control qualifies, and lets
        // some touches land at a random point.
        std::map<std::string_view, std::vector<QPointF>> kinds{{"nothing", {anywhere()}}};
        for (const auto& object : app.all<Sprite>(app.dialog().get())) {
            const QPointF middle = sim::Spot(object).point;
            if (object->touchEnabled() && object->contains(*stage.touchTargetAt(middle))) {
                const Sprite& sprite = *object;
                const auto* button = dynamic_cast<const Button*>(&sprite);
                // A button counts even if one of its children is what the touch would hit. Any
                // other sprite has to be the touch target itself, or its container would be listed
                // as well.
                if (button || stage.touchTargetAt(middle) == object) {
                    kinds[button ? button->face().name : typeid(sprite).name()].push_back(middle);
                }
            }
        }
        return anyOf(anyOf(kinds).second);
    }

    void touchWithTwoFingers() {
        hand().press(control(), 0);
        hand().press(control(), 1);
        hand().slideTo(anywhere(), random_.bounded(3), random_.bounded(2));
        if (oneIn(5)) {
            hand().rotate();
        }
        if (oneIn(5)) {
            hand().cancel();
        } else {
            // The draw is 0 or 1, so 1 - first is the other finger: both are lifted, in either
            // order.
            const int first = random_.bounded(2);
            hand().lift(first);
            hand().lift(1 - first);
        }
    }

    void type() {
        // With two fields on an uncovered login screen the real account is entered, with a spoilt
        // password one time in five, so that a run gets past the login. Elsewhere a random text
        // input gets an odd string, and without inputs nothing happens.
        if (const auto fields = app.all<StageTextInput>();
            fields.size() == 2 && !app.dialog() && app.path() == "/login/") {
            app.fillIn(*fields[0], backend().account().user);
            app.fillIn(*fields[1], backend().account().password + (oneIn(5) ? "x\n" : "\n"));
        } else if (const auto inputs = app.all<TextInput>(); !inputs.empty()) {
            app.fillIn(*anyOf(inputs), anyOf({"sida\n", "nummer 1\n", "Sida 2", "\b\t\n", "%_'\"<b>&å😀\n"}));
        }
    }

    void mendNetwork() {
        server().setOnline(true);
        server().restore({});
        server().release();
    }

    void changeNetwork() {
        // Mending first keeps faults from piling up. Four of the twelve draws then set one new
        // fault, and the other eight leave the network mended.
        mendNetwork();
        switch (random_.bounded(12)) {
            case 0: server().setOnline(false); break;
            case 1: server().serve({}, Reply::error(500)); break;
            case 2: server().deliver({}, {.cutAfter = 100}); break;
            case 3: server().deliver({}, {.stallAfter = 100}); break;
            default: break;
        }
        // The signal doesn't depend on the draw above: the app may hear of a change that didn't
        // happen, or miss one that did.
        if (!oneIn(3)) {
            Runtime::current().networkChange().dispatch();
        }
    }

    void leaveAndReturn() {
        Runtime::current().deactivate().dispatch();
        changeCatalogue();
        advance(2s);
        Runtime::current().activate().dispatch();
    }

    // The percentages must add up to 100, the bound of the draw in act(). With a smaller sum a
    // high draw would match no entry, and act() would dereference the end iterator.
    const std::vector<Action> actions_{
        {"tap", 55, [this] { hand().tap(control()); }},
        {"double tap", 6, [this] { hand().doubleTap(control()); }},
        {"swipe", 11, [this] { hand().swipe(control(), anywhere(), 1 + random_.bounded(4)); }},
        {"pinch", 4, [this] { hand().pinch(anywhere(), random_.bounded(400), random_.bounded(400), 3); }},
        {"two fingers", 6, [this] { touchWithTwoFingers(); }},
        {"type", 8, [this] { type(); }},
        {"rotate", 5, [this] { hand().rotate(); }},
        {"network", 4, [this] { changeNetwork(); }},
        {"leave", 1, [this] { leaveAndReturn(); }},
    };
};

TEST_F(RandomUse, BreaksNothing) {
    const int wanted = roundsOr(kActionsPerLaunch);
    std::map<QString, int> actionsAt;
    // Stopping at the first failure leaves the action that led to it at the end of the printed
    // log.
    for (int count = 0; count < wanted && !HasFailure(); ++count) {
        // With 1200 actions wanted, launches come at counts 0, 500 and 1000.
        if (count % kActionsPerLaunch == 0) {
            launch();
        }
        ++actionsAt[app.path()];
        act();
        if (busy() && oneIn(3)) {
            expectBusyDialogToClose();
        }
    }
    expectBusyDialogToClose();
    std::cout << "Result: actions " << testing::PrintToString(actionsAt) << std::endl;
}

}  // namespace
}  // namespace oblanto
