/*
 * Ties the archive's view model to a column of panel slot, grid and bar. Each new list replaces
 * all cells, and both a new list and a change of panel request a render, which runs
 * layOutScreen(). The bar's buttons open and close the panels; a panel's OK goes to the view
 * model, and new items come back through its property. Panels are swapped through showPanel(),
 * which sets delete mode along with them.
 */
#include "screens/view/archive/inventory_view_xovel.h"

#include <algorithm>
#include <utility>

#include "platform/display/stage.h"
#include "platform/runtime/clock.h"
#include "screens/view/archive/delete_view.h"
#include "screens/view/archive/filter_view.h"
#include "screens/view/archive/inventory_list_item.h"
#include "screens/view/components/network_state_display.h"
#include "screens/view/components/screen_orientation.h"
#include "screens/viewmodel/inventory_view_model.h"
#include "toolkit/components/button.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

constexpr Length kCellMargin = 2_mm;
/// Of the room for the grid.
constexpr double kCoverShare = 0.8 * 0.8;
/// Where there is room for it, covers are this high, or twice that.
constexpr double kSmallCoverHeight = 205;

int roomForGrid() {
    const Stage& stage = Stage::current();
    // The short side stays the same when the device turns, so the covers' height fits both
    // orientations.
    return std::min(stage.stageWidth(), stage.stageHeight()) - BottomBar::barHeight() -
           PanelSlot::slotHeight();
}

template <class Panel>
bool is(const std::shared_ptr<Container>& panel) {
    // A null panel gives false, so closing the delete panel also ends delete mode.
    return dynamic_cast<const Panel*>(panel.get()) != nullptr;
}

}  // namespace

// The column is initialized last because it is built from the slot, the grid's area and the bar.
InventoryViewXovel::InventoryViewXovel(std::shared_ptr<IInventoryViewModel> vm, Injector& injector)
    : vm_(std::move(vm)),
      injector_(injector),
      coverHeight_(coverHeightFor(roomForGrid())),
      grid_(rowOf(DisplayObjects(), LayoutDefinition::all(kCellMargin))),
      gridArea_(std::make_shared<ScrollContainer>(ScrollContainer::SCROLL_VERTICAL, grid_)),
      bar_(createBar()),
      column_(columnOf({slot_, gridArea_, bar_})) {
    layOutOnRender([this] { layOutScreen(); });
    setLayout(LayoutDefinition::all(0));
    setItem(column_);
    addedToStage().add(lifetime_, keepPhoneUpright);

    vm_->property().add(IInventoryViewModel::kItems, lifetime_, [this] { showItems(); });
    vm_->deleteDone().add(lifetime_, [this] {
        // The filter panel may have taken its place by now, and that one stays open.
        if (is<DeleteView>(slot_->panel())) {
            showPanel(nullptr);
        }
    });
    // Comes after the listeners are added, so that a list that arrives at once is not missed.
    vm_->loadList();
}

double InventoryViewXovel::coverHeightFor(double room) {
    const double height = room * kCoverShare;
    // A room of 700 gives 448 and so 410; 600 gives 384, which is cut to 205; 300 gives 192, which
    // stays.
    return height >= 2 * kSmallCoverHeight ? 2 * kSmallCoverHeight : std::min(height, kSmallCoverHeight);
}

std::shared_ptr<BottomBar> InventoryViewXovel::createBar() {
    return std::make_shared<BottomBar>(
        DisplayObjects{buttonOf(symbols::ButtonBackGraphic, lifetime_, [this] { vm_->retrace(); }),
                       buttonOf(symbols::ButtonReloadGraphic, lifetime_, [this] { vm_->reloadList(); })},
        DisplayObjects{buttonOf(symbols::ButtonFilterGraphic, lifetime_, [this] { toggleFilter(); }),
                       buttonOf(symbols::ButtonTrashGraphic, lifetime_, [this] { toggleDelete(); })});
}

void InventoryViewXovel::showItems() {
    // Starting from now, an empty list gives today, and an issue without a date changes nothing.
    QDateTime earliest = runClock().now();
    DisplayObjects cells;
    for (const auto& item : vm_->items()->toArray()) {
        earliest = std::min(earliest, item->date.value_or(earliest));
        // The request signal, which the cell's constructor also takes, is left to the injector.
        cells.push_back(injector_.create<InventoryListItem>(item, PublicationCoverType::Small, coverHeight_,
                                                            vm_->refresh()));
    }
    earliestDate_ = earliest.toLocalTime().date();
    oldestDate_ = std::min(oldestDate_.value_or(*earliestDate_), *earliestDate_);
    // Has to come before the next line, which moves the cells away.
    gridArea_->setVirtualChildren(cells);
    grid_->setItems(std::move(cells));
    requestRender();
}

void InventoryViewXovel::layOutScreen() {
    addChild(NetworkStateDisplay::current());
    setSize(100_pct, 100_pct);
    // Fitted first, because the slot's height is taken off the grid's below.
    slot_->fitStage();
    bar_->fitStage();
    gridArea_->setSize(100_pct, static_cast<int>(height() - slot_->height()) - BottomBar::barHeight());
    grid_->setWrapWidth(width());
    // A short list starts at the top.
    grid_->setHeight(gridArea_->height());
    // The parts may have changed though the screen's size has not.
    pending().invalidate();
    column_->pending().invalidate();
    draw();
    // Comes after draw(), which gives the cells their places.
    gridArea_->virtualizeChildren();
}

void InventoryViewXovel::toggleFilter() {
    if (is<FilterView>(slot_->panel())) {
        showPanel(nullptr);
        // Without arguments this asks for the whole archive again, as the constructor does.
        vm_->loadList();
        return;
    }
    const auto filter = [this](const QDateTime& start, const QDateTime& end, bool downloadedOnly) {
        // The end arrives as the start of its day, so without endOfDay() the range would stop just
        // as its last day begins.
        vm_->loadList(false, start, end.date().endOfDay(), downloadedOnly);
    };
    // Before the first list both dates are empty, and the panel falls back on today.
    showPanel(std::make_shared<FilterView>(whileAlive(filter), earliestDate_, oldestDate_));
}

void InventoryViewXovel::toggleDelete() {
    if (is<DeleteView>(slot_->panel())) {
        showPanel(nullptr);
        vm_->loadList();
        return;
    }
    const auto panel = std::make_shared<DeleteView>(whileAlive([this] { vm_->deleteSelectedItems(); }));
    panel->setMinWidth(50_pct);
    panel->setMinHeight(PanelSlot::slotHeight() / 2);
    showPanel(panel);
    // The last argument limits the list to downloaded issues, as the filter's checkbox does.
    vm_->loadList(false, std::nullopt, std::nullopt, true);
}

void InventoryViewXovel::showPanel(std::shared_ptr<Container> panel) {
    // The panel's type has to be read before the panel is moved into the slot.
    InventoryViewModel::setDeleteMode(is<DeleteView>(panel));
    slot_->setPanel(std::move(panel));
    requestRender();
}

void InventoryViewXovel::dispose() {
    Container::dispose();
    // The temporary keeps the view model alive until the call is done, and vm_ is null from then
    // on.
    disposeIfPossible(std::exchange(vm_, nullptr).get());
}

}  // namespace oblanto
