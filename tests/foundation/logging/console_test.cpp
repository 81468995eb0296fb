/*
 * Writes to the shared console, first off the stage and then on it, where taps and drags open,
 * scroll and collapse it and a sampled pixel shows whether it alerts.
 */
#include "foundation/logging/console.h"

#include "platform/display/stage.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

using ConsoleTest = DeviceTest;

TEST_F(ConsoleTest, CollectsLinesOffTheStage) {
    // An empty value adds no line, and a value that already ends in a line break gets no second
    // one.
    for (const char* value : {"", "a", "b\n"}) {
        Console::current()->write(value);
    }
    EXPECT_EQ(Console::current()->output().text(), "a\nb\n");
}

TEST_F(ConsoleTest, AlertsWhileCollapsedAndOpensOnTheLastLines) {
    const auto console = Stage::current().addChild(Console::current());
    const auto alerts = [&] {
        // The console signals unseen lines by colour: a clearly greener pixel here means an alert.
        const QColor corner = hand().screenshot().pixelColor(40, 2);
        return corner.green() > corner.red() + 100;
    };
    const auto text = [&] { return console->output().boundsIn(Stage::current()); };
    for (int line = 0; line < 60; ++line) {
        console->write(QString::number(line));
    }
    EXPECT_TRUE(alerts());

    hand().tap({10, 10});
    // A line written while the console is open counts as seen, so there is no alert after
    // collapsing either.
    console->write("seen at once");
    EXPECT_FALSE(alerts());
    EXPECT_EQ(console->scrollRect(), QRectF(0, 0, 768, 512));
    EXPECT_DOUBLE_EQ(text().bottom(), 512);

    // Dragging far down scrolls back to the first line and stops there.
    hand().drag({100, 10}, {100, 1000}, 99);
    EXPECT_LE(text().top(), 0);
    EXPECT_GT(text().top(), -10);

    hand().tap({10, 10});
    EXPECT_FALSE(console->output().visible());
    EXPECT_FALSE(alerts());
}

}  // namespace
}  // namespace oblanto
