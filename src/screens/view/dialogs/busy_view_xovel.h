#pragma once

#include "screens/view/dialogs/dialog_view.h"
#include "toolkit/graphics/animation_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

/// The looping animation that says "wait". It has no control: only its requester closes it.
class BusyViewXovel : public DialogView {
public:
    BusyViewXovel() {
        setItem(std::make_shared<Container>(std::make_shared<AnimationResource>(symbols::AppBusyGraphic)));
    }

    void setArgs(const ModalArgs& /*args*/) override {}
};

}  // namespace oblanto
