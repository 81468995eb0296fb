/*
 * Connects the shared search screen to the search within one issue. submit passes the form's text
 * to the view model, and createCell turns each hit into a cell with its own thumbnail. initialize
 * must come before any cell is made, as it supplies the bundle and the invocation that cells need.
 */
#include "screens/view/search/publication_search_view_xovel.h"

#include "screens/view/components/screen_orientation.h"
#include "screens/view/search/publication_search_result_list_item.h"
#include "toolkit/graphics/bitmap_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

constexpr double kFormShare = 0.2;

}  // namespace

// The base is initialized first, so it reads the view model before the pointer is moved into the
// member.
PublicationSearchViewXovel::PublicationSearchViewXovel(std::shared_ptr<IPublicationSearchViewModel> viewModel,
                                                       Injector& injector)
    : SearchScreen(*viewModel), viewModel_(std::move(viewModel)), injector_(injector) {
    setForm(std::make_shared<SearchForm>(DictionaryKeys::searchCurrentPublication), kFormShare);
    setBackground(std::make_shared<BitmapResource>(symbols::AppBackgroundGraphic));
}

void PublicationSearchViewXovel::initialize(const std::shared_ptr<Bundle>& bundle,
                                            const MoveToInvocation& moveTo) {
    viewModel_->setBundle(bundle);
    moveTo_ = moveTo;
}

void PublicationSearchViewXovel::dispose() {
    SearchScreen::dispose();
    viewModel_.reset();
}

void PublicationSearchViewXovel::submit() {
    viewModel_->setQuery(form().text());
    viewModel_->search();
}

void PublicationSearchViewXovel::goBack() {
    viewModel_->retrace();
    allowAnyOrientation();
}

std::shared_ptr<DisplayObject> PublicationSearchViewXovel::createCell(const SearchResultItem& hit) {
    const std::shared_ptr<Bundle>& bundle = viewModel_->bundle();
    // A hit counts its page by its place in the issue, which its pictures need not be stored under.
    const auto thumbnail =
        std::make_shared<AsyncThumbnail>(bundle->pageIndexAt(hit.pageIndex).value_or(hit.pageIndex),
                                         thumbnailChain(bundle), HitCell::kPictureHeight);
    // The injector supplies the cell's last argument, the retrace signal. value() throws if
    // initialize has not set the invocation.
    return injector_.create<PublicationSearchResultListItem>(hit, thumbnail, moveTo_.value());
}

}  // namespace oblanto
