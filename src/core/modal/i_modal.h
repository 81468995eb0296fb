#pragma once

#include "core/modal/modal_args.h"
#include "core/modal/modal_response.h"

namespace oblanto {

/// A dialog's view, as the modal service sees it.
class IModal {
public:
    virtual ~IModal() = default;

    /// Read when the dialog closes.
    [[nodiscard]] virtual ModalResponse response() const = 0;

    /// Called once, after `setSubject`; never for a busy dialog. The view copies what it needs.
    virtual void setArgs(const ModalArgs& args) = 0;

    /// The view closes itself by notifying `subject`, which owns the view.
    virtual void setSubject(DialogHandle::weak_type subject) = 0;
};

}  // namespace oblanto
