/*
 * Declares a dialog that takes its text through setArgs and is sized around it in sizeParts.
 */
#pragma once

#include "screens/view/dialogs/dialog_view.h"
#include "toolkit/components/button.h"
#include "toolkit/components/containers/h_container.h"
#include "toolkit/components/label.h"

namespace oblanto {

/// A message with a close button.
class NoticeViewXovel : public DialogView {
public:
    NoticeViewXovel();

    void setArgs(const ModalArgs& args) override { label_->setText(args.text); }

private:
    void sizeParts() override;

    // The order of these members matters: row_ is built from label_ and close_, and outer_ from
    // row_.
    std::shared_ptr<Label> label_;
    std::shared_ptr<Button> close_;
    std::shared_ptr<HContainer> row_;
    std::shared_ptr<Container> outer_;
};

}  // namespace oblanto
