#include "core/app/resources.h"
#include "toolkit/components/checkbox.h"
#include "toolkit/components/layout_fixture.h"
#include "toolkit/graphics/graphics.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

using testing::ElementsAre;

class ControlsTest : public LayoutTest {
protected:
    ControlsTest() { Resources::setGraphics(std::make_shared<Graphics>(stage())); }

    template <class Control>
    std::shared_ptr<Control> show(std::shared_ptr<Control> control) {
        control->draw();
        return stage().addChild(control);
    }

    const QPointF beside{400, 400};
    int presses = 0;
    std::shared_ptr<Button> button = buttonOf(symbols::ButtonOkGraphic, lifetime_, [this] { ++presses; });
};

TEST_F(ControlsTest, AButtonIsPressedByEveryFingerThatLiftsOverIt) {
    show(button);
    EXPECT_EQ(button->bounds(), QRectF(0, 0, 51, 51));

    hand().press(button);
    EXPECT_EQ(button->alpha(), 0.3);
    hand().moveTo(beside);
    hand().lift();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(button->alpha(), 1);

    hand().press(beside);
    hand().moveTo(button);
    EXPECT_EQ(button->alpha(), 0.8);
    hand().lift();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->alpha(), 1);
}

TEST_F(ControlsTest, DisablingAppliesAtOnceEvenFromTheButtonsOwnListener) {
    show(button)->selected().add(lifetime_, [this] { button->setEnabled(false); });
    hand().tap(button);
    hand().tap(button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->alpha(), 0.3);

    button->setEnabled(true);
    EXPECT_EQ(button->alpha(), 1);
    hand().press(button);
    button->setEnabled(false);
    hand().lift();
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, AToggleSwitchesWhenPressedButNotWhenDisabled) {
    const auto off = buttonOf(symbols::ButtonSpreadGraphic);
    const auto toggle = std::make_shared<ToggleButton>(button, off);
    std::vector<ToggleState> states;
    toggle->selected().add(lifetime_, [&](ToggleState state) { states.push_back(state); });
    toggle->setSize(6_mm);
    toggle->setState(ToggleState::off);
    show(toggle);
    EXPECT_THAT(placesOf({toggle, off}), testing::Each(QRectF(0, 0, 31, 31)));
    EXPECT_EQ(button->stage(), nullptr);

    hand().tap(toggle);
    hand().tap(toggle);
    EXPECT_EQ(off->alpha(), 1);
    toggle->setEnabled(false);
    hand().tap(toggle);

    EXPECT_THAT(states, ElementsAre(ToggleState::on, ToggleState::off));
}

TEST_F(ControlsTest, ACheckboxKeepsItsLabelBesideItAndIsPressedThroughIt) {
    const auto label = oneLine("Endast nedladdade");
    const auto box = show(std::make_shared<Checkbox>(button, buttonOf(symbols::CheckOffGraphic), label));
    int reports = 0;
    box->selected().add(lifetime_, [&] { ++reports; });
    EXPECT_FALSE(box->checked());

    hand().tap(label);
    EXPECT_TRUE(box->checked());
    box->setChecked(true);
    box->setState(ToggleState::off);

    EXPECT_EQ(reports, 2);
    EXPECT_NE(label->stage(), nullptr);
    EXPECT_EQ(label->boundsIn(stage()).topLeft(), QPointF(20 + 5, 0));
}

TEST_F(ControlsTest, LabelsFollowTheScreenAndLetTouchesThrough) {
    show(button);
    const auto plain = oneLine("<b>Nr 12</b>", LabelFormat::boxedHeading());
    const auto bold = stage().addChild(oneLine<HtmlLabel>("<b>Nr 12</b>"));
    hand().tap(bold);

    EXPECT_EQ(presses, 1);
    EXPECT_EQ(plain->text(), "<b>Nr 12</b>");
    EXPECT_EQ(plain->defaultTextFormat(),
              (TextFormat{.font = "MyriadWebPro", .size = 20, .color = 0xeeeeee, .letterSpacing = 1}));
    EXPECT_EQ(bold->text(), "Nr 12");
    EXPECT_GT(bold->width(), oneLine("Nr 12")->width());
}

}  // namespace
}  // namespace oblanto
