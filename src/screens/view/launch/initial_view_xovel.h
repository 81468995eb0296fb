#pragma once

#include <memory>

#include "core/modal/i_modal_resolver.h"
#include "foundation/interfaces/i_initializable.h"
#include "platform/display/bitmap.h"
#include "platform/display/sprite.h"

namespace oblanto {

/// The launch picture, under a busy dialog that lasts until another screen has replaced it.
class InitialViewXovel : public Sprite, public IInitializable<std::shared_ptr<IModalResolver>> {
public:
    InitialViewXovel();

    void initialize(const std::shared_ptr<IModalResolver>& modalResolver) override;

private:
    void coverStage();

    std::shared_ptr<Bitmap> bitmap_ = std::make_shared<Bitmap>();
};

}  // namespace oblanto
