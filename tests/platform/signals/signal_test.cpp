/*
 * Checks when listeners are added, removed and destroyed, above all while their signal is being
 * dispatched. The later tests tie listeners to an owner object, which may be dropped from inside
 * its own listener or held by work still pending.
 */
#include "platform/signals/signal.h"

#include "platform/signals/owner.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

TEST(Signal, ChangesDuringADispatchTakeEffectAsPromised) {
    Lifetime lifetime;
    Signal<int> signal;
    std::vector<QString> calls;
    Connection removed;
    signal.addOnce(lifetime, [&](int value) {
        calls.push_back("once " + QString::number(value));
        removed.disconnect();
        signal.add(lifetime, [&] { calls.emplace_back("added"); });
    });
    removed = signal.add(lifetime, [&] { calls.emplace_back("removed"); });

    // The first listener disconnects the second before its turn, so that one is never called. The
    // one it adds must wait for the next dispatch, by which time the first has gone.
    signal.dispatch(1);
    signal.dispatch(2);

    EXPECT_THAT(calls, ElementsAre("once 1", "added"));
}

TEST(Signal, AListenerAndWhatItCapturedEndWithItsLifetimeOrScope) {
    Signal<> signal;
    Lifetime lifetime;
    const auto captured = std::make_shared<int>();
    signal.add(lifetime, [captured] { ++*captured; });
    lifetime.end();
    // The count falls back to one as soon as the lifetime ends, so the listener's copy is released
    // without waiting for a dispatch.
    EXPECT_EQ(captured.use_count(), 1);

    ScopedConnection scoped = signal.add(lifetime, [captured] { *captured += 10; });
    // Assigning a new connection ends the old one, so the result is 100 and not 110.
    scoped = signal.add(lifetime, [captured] { *captured += 100; });
    signal.dispatch();
    EXPECT_EQ(*captured, 100);
}

// The listener writes to the widget after calling onEvent, so the widget must outlive its
// listener's call even if onEvent drops it.
struct Widget : Owner {
    explicit Widget(Signal<>& event, std::function<void()> onEvent) {
        event.add(lifetime_, [this, onEvent] {
            onEvent();
            touched.push_back(1);
        });
    }
    using Owner::keepAlive;
    using Owner::whileAlive;

    std::vector<int> touched;
    std::function<void()> pending;
};

TEST(Owner, MayBeDroppedWithItsSignalFromInsideItsOwnListener) {
    auto signal = std::make_unique<Signal<>>();
    std::shared_ptr<Widget> widget;
    widget = std::make_shared<Widget>(*signal, [&] {
        // Drops the last outside reference to the widget, and then the signal whose dispatch is
        // still running.
        widget.reset();
        signal.reset();
    });
    const std::weak_ptr<Widget> watched = widget;

    signal->dispatch();

    EXPECT_TRUE(watched.expired());
}

using OwnerTest = DeviceTest;

TEST_F(OwnerTest, KeepAliveHoldsUntilTheWorkIsDroppedOrTheRunEnds) {
    Signal<> signal;
    auto widget = std::make_shared<Widget>(signal, [] {});
    const std::weak_ptr<Widget> watched = widget;
    int calls = 0;
    const auto weakly = widget->whileAlive([&] { ++calls; });
    // The widget now holds work that holds the widget, so it stays alive after the reset below
    // until the run ends and breaks the circle.
    widget->pending = widget->keepAlive([] {});
    widget.reset();

    weakly();
    restart();
    weakly();

    EXPECT_TRUE(watched.expired());
    // The first call finds the widget alive. The second comes after the restart and does nothing.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace oblanto
