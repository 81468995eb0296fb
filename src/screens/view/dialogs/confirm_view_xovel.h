#pragma once

#include "screens/view/dialogs/dialog_view.h"
#include "toolkit/components/label.h"

namespace oblanto {

/// A question with the answers yes and no.
class ConfirmViewXovel : public DialogView {
public:
    /// The response until one of them is given.
    static constexpr int kUnanswered = -1;

    ConfirmViewXovel();

    [[nodiscard]] ModalResponse response() const override { return response_; }
    void setArgs(const ModalArgs& args) override { headingLabel_->setText(args.text); }

private:
    void answer(int value);
    void sizeParts() override;

    ModalResponse response_{kUnanswered};
    std::shared_ptr<Label> headingLabel_;
    std::shared_ptr<Container> buttonGroupLeft_;
    std::shared_ptr<Container> buttonGroupRight_;
    std::shared_ptr<Container> outerContainer_;
};

}  // namespace oblanto
