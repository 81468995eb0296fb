#include "toolkit/components/text_input.h"

#include <QKeyEvent>

#include "core/app/resources.h"
#include "platform/display/stage.h"
#include "platform/input/keyboard.h"
#include "support/device_test.h"
#include "support/real_window.h"
#include "toolkit/components/stage_text_input.h"
#include "toolkit/graphics/graphics.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

template <class Input>
std::shared_ptr<Input> addInput(double y) {
    Resources::setGraphics(std::make_shared<Graphics>(Stage::current()));
    auto input = std::make_shared<Input>(std::make_shared<Scale9GridResource>(symbols::TextInputGraphic));
    input->setPosition({20, y});
    input->draw();
    return Stage::current().addChild(input);
}

class TextInputTest : public DeviceTest {
protected:
    std::shared_ptr<TextInput> own_ = addInput<TextInput>(20);
    std::shared_ptr<StageTextInput> native_ = addInput<StageTextInput>(120);
    std::array<TextInputBase*, 2> both_{own_.get(), native_.get()};
};

TEST_F(TextInputTest, EveryChangeReportsTheWholeTextUntilTheInputIsDisposed) {
    for (TextInputBase* input : both_) {
        QStringList reported;
        input->input().add(lifetime_, [&](const QString& text) { reported << text; });

        hand().tap(input->localToGlobal({3, 3}));
        hand().type("på");
        hand().pressKey(Qt::Key_Left);
        input->setText("på");
        input->dispose();
        hand().type("x");

        EXPECT_THAT(reported, ElementsAre("p", "på", "på"));
    }
}

TEST_F(TextInputTest, ReturnCountsOncePerPressOnTheWayDownOrUp) {
    QStringList heard;
    own_->enter().add(lifetime_, [&] { heard << "own"; });
    native_->enter().add(lifetime_, [&] { heard << "native"; });

    for (TextInputBase* input : both_) {
        Stage::current().setFocus(sharedOf(input));
        Keyboard& keyboard = Keyboard::current();
        keyboard.press(QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, {}));
        keyboard.release(QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, {}, {}, true));
        keyboard.press(QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, {}, {}, true));
        heard << "held";
        keyboard.release(QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, {}));
    }
    EXPECT_THAT(heard, ElementsAre("own", "held", "held", "native"));
}

TEST_F(TextInputTest, TheFieldSitsInsideAFrameNoSmallerThanItsInsets) {
    // At 132 dpi a millimetre is 5 pixels and two are 10.
    const QRectF field = native_->childAt(1)->boundsInParent();
    EXPECT_EQ(native_->bounds(), QRectF(0, 0, 259, 44));
    EXPECT_EQ(field, QRectF(10, 9, 244, 35));

    for (TextInputBase* input : both_) {
        input->setHeight(Length(1));
        input->draw();
    }
    EXPECT_EQ(own_->height(), 10);
    EXPECT_EQ(native_->height(), 15);
}

TEST(StageTextInputTest, ReturnLeadsOnToThePasswordInARealWindow) {
    onRealDisplay([] {
        RealWindow window;
        Lifetime lifetime;
        const auto user = addInput<StageTextInput>(20);
        const auto password = addInput<StageTextInput>(120);
        password->setDisplayAsPassword(true);
        user->enter().add(lifetime, [&] { Stage::current().setFocus(password); });
        QString submitted;
        password->enter().add(lifetime, [&] {
            submitted = user->text() + " " + password->text();
            password->dispose();
        });

        window.click(user);
        window.type("åsa@tidning.se");
        window.pressKeys({"Return"});
        window.type("lösen");
        window.pressKeys({"Return"});

        EXPECT_TRUE(window.waitUntil([&] { return !submitted.isEmpty(); }));
        EXPECT_EQ(submitted, "åsa@tidning.se lösen");
    });
}

}  // namespace
}  // namespace oblanto
