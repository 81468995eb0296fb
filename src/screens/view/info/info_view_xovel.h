/*
 * Declares the help screen, whose parts are built once and sized again in layOutScreen.
 */
#pragma once

#include <memory>

#include "platform/display/symbol.h"
#include "screens/view/components/bottom_bar.h"
#include "screens/viewmodel/help_view_model.h"
#include "toolkit/components/containers/scroll_container.h"

namespace oblanto {

/// The help page, on a sheet that scrolls.
class InfoViewXovel : public Container {
public:
    explicit InfoViewXovel(std::shared_ptr<IHelpViewModel> vm);

private:
    void layOutScreen();

    std::shared_ptr<IHelpViewModel> vm_;
    // Keep this order: the constructor's initialisers build page_ around content_, and sheet_
    // around page_.
    std::shared_ptr<SymbolSprite> content_;
    std::shared_ptr<Container> page_;
    std::shared_ptr<ScrollContainer> sheet_;
    std::shared_ptr<BottomBar> bar_;
};

}  // namespace oblanto
