#pragma once

#include <QDate>
#include <memory>
#include <optional>

#include "core/viewmodel/i_inventory_view_model.h"
#include "platform/injection/injector.h"
#include "screens/view/archive/panel_slot.h"
#include "screens/view/components/bottom_bar.h"
#include "toolkit/components/containers/h_container.h"
#include "toolkit/components/containers/scroll_container.h"
#include "toolkit/components/containers/v_container.h"

namespace oblanto {

/// The archive: all issues as a grid of covers, under the filter panel, the delete panel or neither.
class InventoryViewXovel : public Container {
public:
    InventoryViewXovel(std::shared_ptr<IInventoryViewModel> vm, Injector& injector);

    /// The height of the covers where the bar and the slot leave `room` pixels of the stage's short side.
    [[nodiscard]] static double coverHeightFor(double room);

    void dispose() override;

private:
    [[nodiscard]] std::shared_ptr<BottomBar> createBar();
    void showItems();
    void layOutScreen();

    void toggleFilter();
    void toggleDelete();
    /// Null closes the open one. Delete mode lasts exactly as long as its panel.
    void showPanel(std::shared_ptr<Container> panel);

    std::shared_ptr<IInventoryViewModel> vm_;
    Injector& injector_;
    const double coverHeight_;
    /// That of the oldest issue in the list, where the filter starts.
    std::optional<QDate> earliestDate_;
    /// That of the oldest issue in any list so far. The first list is the whole archive, so the filter's
    /// years reach back to it whatever a later list leaves out.
    std::optional<QDate> oldestDate_;
    std::shared_ptr<PanelSlot> slot_ = std::make_shared<PanelSlot>();
    std::shared_ptr<HContainer> grid_;
    std::shared_ptr<ScrollContainer> gridArea_;
    std::shared_ptr<BottomBar> bar_;
    std::shared_ptr<VContainer> column_;
};

}  // namespace oblanto
