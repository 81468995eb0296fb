/*
 * Covers the stage with the launch picture for the platform, and renders it into the bitmap again
 * whenever the stage is resized. The busy dialog is requested in initialize and ended when this
 * view leaves the stage.
 */
#include "screens/view/launch/initial_view_xovel.h"

#include <algorithm>

#include "core/app/i_graphics_provider.h"
#include "core/app/resources.h"
#include "foundation/utils/platform.h"
#include "platform/display/stage.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

InitialViewXovel::InitialViewXovel() {
    addChild(bitmap_);
    Stage::current().resize().add(lifetime_, [this] { coverStage(); });
    coverStage();
}

void InitialViewXovel::initialize(const std::shared_ptr<IModalResolver>& modalResolver) {
    removedFromStage().addOnce(lifetime_, [busy = modalResolver->requestBusy()] { busy->notify(); });
}

void InitialViewXovel::coverStage() {
    const bool ios = Platform::getShortPlatformName() == Platform::IOS;
    const auto picture =
        std::make_shared<SymbolSprite>(ios ? symbols::IOSLaunchGraphic : symbols::AndroidLaunchGraphic);
    const Stage& stage = Stage::current();
    // The larger ratio leaves no edge bare and lets the rest overhang: a picture of 200 by 200 on
    // a stage of 400 by 800 is scaled by 4, and centred at x = (400 - 800) / 2 = -200.
    picture->setScale(std::max(stage.width() / picture->width(), stage.height() / picture->height()));
    picture->setPosition({std::floor((stage.width() - picture->width()) / 2),
                          std::floor((stage.height() - picture->height()) / 2)});
    bitmap_->setImage(Resources::graphics().drawDisplayObject(*picture));
}

}  // namespace oblanto
