#pragma once

#include <memory>

#include "core/viewmodel/i_start_view_model.h"
#include "platform/injection/injector.h"
#include "screens/view/components/bottom_bar.h"
#include "screens/view/components/logo.h"
#include "toolkit/components/containers/h_container.h"
#include "toolkit/components/containers/scroll_container.h"

namespace oblanto {

/// The masthead, a strip of the newest covers, and the ways to the other screens.
class StartViewXovel : public Container {
public:
    StartViewXovel(std::shared_ptr<IStartViewModel> vm, Injector& injector);

    void dispose() override;

private:
    [[nodiscard]] std::shared_ptr<BottomBar> createBar();
    [[nodiscard]] std::shared_ptr<DisplayObject> buttonTo(const char* segment, Symbol face);
    void showItems();
    void fitStrip();
    void layOutScreen();

    std::shared_ptr<IStartViewModel> vm_;
    Injector& injector_;
    std::shared_ptr<Logo> logo_ = std::make_shared<Logo>();
    std::shared_ptr<Container> top_;
    std::shared_ptr<HContainer> strip_;
    std::shared_ptr<ScrollContainer> middle_;
    std::shared_ptr<BottomBar> bar_;
};

}  // namespace oblanto
