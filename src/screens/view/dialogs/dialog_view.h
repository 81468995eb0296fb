#pragma once

#include <memory>

#include "core/modal/i_modal.h"
#include "toolkit/components/containers/container.h"

namespace oblanto {

/// The base of the dialogs: it covers the stage, centres its item, and follows a rotation.
class DialogView : public Container, public IModal {
public:
    [[nodiscard]] ModalResponse response() const override { return {}; }
    void setSubject(DialogHandle::weak_type subject) override { subject_ = std::move(subject); }

    void close();

protected:
    DialogView();

    /// Sizes the dialog's parts for the stage, before each draw.
    virtual void sizeParts() {}

private:
    DialogHandle::weak_type subject_;
};

}  // namespace oblanto
