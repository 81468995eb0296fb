/*
 * Drives an InputTextField through the simulated hand, the shared clipboard and the Keyboard, and
 * judges it by its text or by a screenshot. The fixture puts one field on the stage and taps it,
 * so that each test begins with the keys going there. Focus is the shared state: typing names no
 * field, and Tab or a cover changes where the keys land.
 */
#include "platform/text/input_text_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include "platform/input/keyboard.h"
#include "support/box.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

class InputTextFieldTest : public DeviceTest {
protected:
    // Member initialisers run before this body, so the field is on the stage when the tap comes.
    InputTextFieldTest() { hand().tap(field_); }

    static std::shared_ptr<InputTextField> addField(double y) {
        auto field = Stage::current().addChild(std::make_shared<InputTextField>(TextFormat{.size = 20}));
        field->setPosition({0, y});
        field->setWidth(200);
        field->setHeight(30);
        return field;
    }

    void control(Qt::Key key) { hand().pressKey(key, Qt::ControlModifier); }

    std::shared_ptr<InputTextField> field_ = addField(0);
    QClipboard& clipboard_ = *QGuiApplication::clipboard();
};

TEST_F(InputTextFieldTest, KeysEditAtTheCaretAndNeverSplitACharacter) {
    hand().type("blå 😀\bbär\n");
    EXPECT_EQ(field_->text(), "blå bär");

    // Selects "bär" and cuts it, which leaves "blå ". Pasted at the start this gives "bärblå ",
    // and Delete then takes the b after the caret.
    hand().pressKey(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    control(Qt::Key_X);
    hand().pressKey(Qt::Key_Home);
    control(Qt::Key_V);
    hand().pressKey(Qt::Key_Delete);
    EXPECT_EQ(field_->text(), "bärlå ");

    clipboard_.setText("två\nrader");
    control(Qt::Key_A);
    control(Qt::Key_V);
    EXPECT_EQ(field_->text(), "två rader");
}

TEST_F(InputTextFieldTest, AFingerPlacesTheCaretAndSelects) {
    field_->setText("ett två");
    advance(1s);
    hand().doubleTap({10, 10});
    hand().type("noll");
    EXPECT_EQ(field_->text(), "noll två");

    hand().drag({190, 10}, {-50, 100});
    hand().type("x");
    EXPECT_EQ(field_->text(), "x");
}

TEST_F(InputTextFieldTest, APasswordIsNeitherShownNorCopied) {
    const auto lookOf = [&](const QString& text) {
        field_->setText(text);
        return hand().screenshot();
    };
    // Shows that the picture does tell the two texts apart, without which the equality below would
    // prove nothing.
    EXPECT_NE(lookOf("iii"), lookOf("WWW"));
    field_->setDisplayAsPassword(true);
    EXPECT_EQ(lookOf("iii"), lookOf("WWW"));

    clipboard_.setText("before");
    control(Qt::Key_A);
    control(Qt::Key_C);
    EXPECT_EQ(clipboard_.text(), "before");
}

TEST_F(InputTextFieldTest, WhatAnInputMethodComposesCountsOnceItIsCommitted) {
    QInputMethodEvent composing("¨", {});
    Keyboard::current().compose(composing);
    EXPECT_EQ(field_->text(), "");

    QInputMethodEvent committed;
    committed.setCommitString("ü");
    Keyboard::current().compose(committed);
    EXPECT_EQ(field_->text(), "ü");
}

TEST_F(InputTextFieldTest, TabMovesOnButNothingBeneathACoverTakesKeys) {
    const auto second = addField(100);
    // Two fields make a ring: a goes to the first, b to the second, and the second Tab leads back
    // for c.
    hand().type("a\tb\tc");
    EXPECT_EQ(field_->text() + "|" + second->text(), "ac|b");

    addBox(Stage::current(), {0, 0, 768, 1024}, Qt::transparent);
    hand().type("d\te");
    EXPECT_EQ(field_->text() + "|" + second->text(), "ac|b");
    EXPECT_EQ(Stage::current().focus(), nullptr);
}

}  // namespace
}  // namespace oblanto
