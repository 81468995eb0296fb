#pragma once

#include <memory>

#include "platform/injection/injector.h"
#include "screens/view/search/search_screen.h"
#include "toolkit/components/checkbox.h"

namespace oblanto {

/// The search through all issues. Coming back from a hit repeats the last search; leaving by Back forgets it.
class SearchViewXovel : public SearchScreen {
public:
    SearchViewXovel(std::shared_ptr<ISearchViewModel> vm, Injector& injector);

    void dispose() override;

private:
    void submit() override;
    void goBack() override;
    [[nodiscard]] std::shared_ptr<DisplayObject> createCell(const SearchResultItem& hit) override;
    void layOutScreen() override;

    void repeatLastSearch();

    std::shared_ptr<ISearchViewModel> vm_;
    Injector& injector_;
    std::shared_ptr<Checkbox> downloadedOnly_;
};

}  // namespace oblanto
