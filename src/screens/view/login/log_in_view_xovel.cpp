/*
 * Builds a login form of two text fields and an OK button that is enabled while both fields pass
 * the validator. On a tablet the logo stands above the form and the screen may turn; on other
 * devices the column has no logo and the screen is kept upright. The button and the enter key of
 * the password field both lead to submit, which hands the two texts to the view model and has it
 * validate them.
 */
#include "screens/view/login/log_in_view_xovel.h"

#include "core/app/app_config.h"
#include "core/app/resources.h"
#include "foundation/utils/platform.h"
#include "foundation/validation/empty_field_validator.h"
#include "platform/display/stage.h"
#include "screens/view/components/dark_box.h"
#include "screens/view/components/screen_orientation.h"
#include "toolkit/components/label.h"

namespace oblanto {
namespace {

constexpr Interval kMaxWidth{60_mm, 100_mm};
/// Of the screen's width and height.
constexpr double kLogoShare = 0.34;
constexpr double kInfoTextScale = 0.9;

std::shared_ptr<StageTextInput> createField() {
    return std::make_shared<StageTextInput>(std::make_shared<Scale9GridResource>(symbols::TextInputGraphic));
}

// The exact text "number" selects the number keyboard; any other setting, an empty one included,
// gives the caller's choice.
SoftKeyboardType keyboardOf(const QString& setting, SoftKeyboardType otherwise) {
    return setting == "number" ? SoftKeyboardType::Number : otherwise;
}

std::shared_ptr<DisplayObject> infoText() {
    LabelFormat format = LabelFormat::normal();
    format.align = TextAlign::Center;
    // The dereference relies on the normal format having a size of its own.
    format.size = *format.size * kInfoTextScale;
    return boxOf(std::make_shared<HtmlLabel>(messageFor(DictionaryKeys::loginSubscribtionInfo), format),
                 {.left = 0, .top = 5_mm, .right = 0});
}

}  // namespace

LogInViewXovel::LogInViewXovel(std::shared_ptr<ILogInViewModel> viewModel)
    : viewModel_(std::move(viewModel)),
      user_(createField()),
      password_(createField()),
      ok_(buttonOf(symbols::ButtonOkGraphic, lifetime_, [this] { submit(); })) {
    setUpFields();
    // Sets the button's first state, since the input handlers run only once something has been
    // typed.
    updateButton();

    const bool tablet = Platform::getDeviceType() == Platform::TABLET;
    const LayoutDefinition fullWidth = LayoutDefinition::sides(0);
    const auto column =
        tablet ? columnOf({{logo_, {.bottom = 2_pct}}, {formBox(), fullWidth}, {infoText(), fullWidth}})
               : columnOf({{formBox(), fullWidth}, {infoText(), fullWidth}});
    // The column otherwise takes the screen's width less the side margins, which would stretch the
    // fields on a large screen.
    column->setMaxWidth(kMaxWidth.pixels());

    layOutOnRender([this] { layOutScreen(); });
    setLayout({.left = 2.5_mm, .top = 4_pct, .right = 2.5_mm});
    setItem(column);
    addedToStage().add(lifetime_, tablet ? allowAnyOrientation : keepUpright);
}

void LogInViewXovel::setUpFields() {
    const auto& settings = AppConfig::current().views.login;
    user_->setKeyboardType(keyboardOf(settings.usernameKeyboardType, SoftKeyboardType::Email));
    user_->setReturnKeyLabel(ReturnKeyLabel::Next);
    user_->input().add(lifetime_, [this] { updateButton(); });
    // Enter moves on to the password, and enter there submits, so the form can be completed from
    // the keyboard.
    user_->enter().add(lifetime_, [this] { Stage::current().setFocus(password_); });

    password_->setKeyboardType(keyboardOf(settings.passwordKeyboardType, SoftKeyboardType::Default));
    password_->setReturnKeyLabel(ReturnKeyLabel::Go);
    password_->setDisplayAsPassword(true);
    password_->input().add(lifetime_, [this] { updateButton(); });
    password_->enter().add(lifetime_, [this] { submit(); });
}

std::shared_ptr<DisplayObject> LogInViewXovel::formBox() const {
    const auto label = [](DictionaryKey key) {
        return std::make_shared<Label>(messageFor(key), LabelFormat::boxed());
    };
    const auto form = columnOf({
        {label(DictionaryKeys::loginUser), {.left = 1_mm, .top = 5_mm, .right = 0, .bottom = 0.5_mm}},
        {user_, {.left = 0, .right = 0, .bottom = 2_mm}},
        {label(DictionaryKeys::loginPwd), {.left = 1_mm, .right = 0, .bottom = 0.5_mm}},
        {password_, {.left = 0, .right = 0, .bottom = 3_mm}},
        {ok_, {.right = 0, .bottom = 3_mm}},
    });
    return darkBoxOf(form, LayoutDefinition::sides(5_mm));
}

void LogInViewXovel::layOutScreen() {
    setSize(100_pct, 100_pct);
    // Uses the size set just above: a screen of 400 by 800 leaves the logo at most 136 by 272.
    // Without a tablet this shows nothing, as the logo is not in the column.
    logo_->fitInto(QSizeF(width(), height()) * kLogoShare);
    draw();
}

void LogInViewXovel::updateButton() {
    const EmptyFieldValidator validator("");
    // An empty result from the validator counts as a pass.
    ok_->setEnabled(validator.validate(user_->text()).isEmpty() &&
                    validator.validate(password_->text()).isEmpty());
}

void LogInViewXovel::submit() {
    // Both texts have to be handed over first, because validate takes no arguments.
    viewModel_->setUserName(user_->text());
    viewModel_->setPassword(password_->text());
    viewModel_->validate();
}

}  // namespace oblanto
