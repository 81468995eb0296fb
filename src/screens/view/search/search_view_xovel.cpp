#include "screens/view/search/search_view_xovel.h"

#include "core/app/resources.h"
#include "platform/runtime/runtime.h"
#include "screens/view/components/network_state_display.h"
#include "screens/view/search/search_result_list_item.h"

namespace oblanto {
namespace {

constexpr double kFormShare = 0.25;
/// The least between the offline badge and the form.
constexpr Length kBadgeGap = 0.5_mm;

/// What was last submitted. It outlives the screen.
struct ViewState {
    QString searchQuery;
    bool searchFilter = false;
};

}  // namespace

SearchViewXovel::SearchViewXovel(std::shared_ptr<ISearchViewModel> vm, Injector& injector)
    : SearchScreen(*vm),
      vm_(std::move(vm)),
      injector_(injector),
      downloadedOnly_(checkboxOf(messageFor(DictionaryKeys::filterDownloadedOnly))) {
    setForm(std::make_shared<SearchForm>(DictionaryKeys::searchAllPublications, downloadedOnly_), kFormShare);
    addedToStage().add(lifetime_, [this] { repeatLastSearch(); });
}

void SearchViewXovel::dispose() {
    SearchScreen::dispose();
    vm_.reset();
}

void SearchViewXovel::submit() {
    vm_->setQuery(form().text());
    vm_->setLimitToLocalItems(downloadedOnly_->checked());
    vm_->search();
    runLocal<ViewState>() = {form().text(), downloadedOnly_->checked()};
}

void SearchViewXovel::goBack() {
    runLocal<ViewState>() = {};
    vm_->retrace();
}

std::shared_ptr<DisplayObject> SearchViewXovel::createCell(const SearchResultItem& hit) {
    const auto cover = std::make_shared<PublicationCoverImage>(hit.key, PublicationCoverType::Small,
                                                               hit.status, HitCell::kPictureHeight,
                                                               PublicationCoverImage::Loading::Lazy);
    return injector_.create<SearchResultListItem>(hit, cover, vm_->refresh());
}

void SearchViewXovel::layOutScreen() {
    const auto badge = addChild(NetworkStateDisplay::current());
    form().setClearance(static_cast<int>(badge->height() + Units::mmToPx(kBadgeGap)));
    SearchScreen::layOutScreen();
}

void SearchViewXovel::repeatLastSearch() {
    if (const ViewState& last = runLocal<ViewState>(); !last.searchQuery.isEmpty()) {
        form().setText(last.searchQuery);
        downloadedOnly_->setChecked(last.searchFilter);
        submit();
    }
}

}  // namespace oblanto
