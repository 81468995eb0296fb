#include "screens/view/search/search_screen.h"

#include "screens/view/components/screen_orientation.h"
#include "toolkit/components/button.h"
#include "toolkit/components/containers/builders.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

SearchScreen::SearchScreen(IHitListViewModel& viewModel)
    : bar_(std::make_shared<BottomBar>(
          DisplayObjects{buttonOf(symbols::ButtonBackGraphic, lifetime_, [this] { goBack(); })})) {
    layOutOnRender([this] { layOutScreen(); });
    setLayout(LayoutDefinition::all(0));
    addedToStage().add(lifetime_, keepPhoneUpright);
    viewModel.property().add(IHitListViewModel::kItems, lifetime_,
                             [this](const PropertyChangeItem<Collection<SearchResultItem>>& change) {
                                 showHits(*change.newValue);
                             });
}

void SearchScreen::setForm(std::shared_ptr<SearchForm> form, double share) {
    form_ = std::move(form);
    formShare_ = share;
    form_->submitted().add(lifetime_, [this] { submit(); });
    setItem(columnOf({form_, hits_, bar_}));
}

void SearchScreen::layOutScreen() {
    setSize(100_pct, 100_pct);
    const int room = static_cast<int>(height()) - BottomBar::barHeight();
    const int formHeight = static_cast<int>(room * formShare_);
    form_->fitStage(formHeight);
    hits_->fitStage(room - formHeight);
    bar_->fitStage();
    draw();
}

void SearchScreen::showHits(const SimpleCollection<SearchResultItem>& hits) {
    DisplayObjects cells;
    for (const SearchResultItem& hit : hits) {
        cells.push_back(createCell(hit));
    }
    hits_->show(std::move(cells));
}

}  // namespace oblanto
