#pragma once

#include <memory>

#include "platform/display/stage.h"
#include "toolkit/graphics/bitmap_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

/// The veil between the screens and a dialog. It fills the stage, and so takes the touches beside the dialog.
class ModalOverlayXovel : public Sprite {
public:
    ModalOverlayXovel() {
        addChild(resource_);
        Stage::current().resize().add(lifetime_, [this] { fillStage(); });
        fillStage();
    }

private:
    void fillStage() {
        resource_->setWidth(100_pct);
        resource_->setHeight(100_pct);
        resource_->draw();
    }

    std::shared_ptr<BitmapResource> resource_ =
        std::make_shared<BitmapResource>(symbols::ModalOverlayGraphic);
};

}  // namespace oblanto
