#pragma once

#include <memory>

#include "screens/view/components/logo.h"
#include "screens/viewmodel/log_in_view_model.h"
#include "toolkit/components/button.h"
#include "toolkit/components/containers/container.h"
#include "toolkit/components/stage_text_input.h"

namespace oblanto {

/// Asks for an e-mail address and a password. What goes wrong is for the login command to tell.
class LogInViewXovel : public Container {
public:
    explicit LogInViewXovel(std::shared_ptr<ILogInViewModel> viewModel);

private:
    void setUpFields();
    [[nodiscard]] std::shared_ptr<DisplayObject> formBox() const;
    void layOutScreen();
    void updateButton();
    void submit();

    std::shared_ptr<ILogInViewModel> viewModel_;
    std::shared_ptr<Logo> logo_ = std::make_shared<Logo>();
    std::shared_ptr<StageTextInput> user_;
    std::shared_ptr<StageTextInput> password_;
    std::shared_ptr<Button> ok_;
};

}  // namespace oblanto
