#pragma once

#include <memory>

#include "platform/display/stage.h"
#include "platform/display/symbol.h"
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
        resource_->setWidth(Stage::current().size().width());
        resource_->setHeight(Stage::current().size().height());
    }

    /// Not a `BitmapResource`, whose bitmap of the whole stage would be kept for good.
    std::shared_ptr<SymbolSprite> resource_ = std::make_shared<SymbolSprite>(symbols::ModalOverlayGraphic);
};

}  // namespace oblanto
