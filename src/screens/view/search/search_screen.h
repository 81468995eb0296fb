#pragma once

#include <memory>

#include "core/viewmodel/i_search_view_models.h"
#include "screens/view/components/bottom_bar.h"
#include "screens/view/search/hit_list.h"
#include "screens/view/search/search_form.h"

namespace oblanto {

/// The frame of both searches: the form, the view model's hits under it, and a bar with the Back button.
class SearchScreen : public Container {
protected:
    explicit SearchScreen(IHitListViewModel& viewModel);

    /// A screen's constructor calls it, once. The form gets `share` of the height above the bar.
    void setForm(std::shared_ptr<SearchForm> form, double share);
    [[nodiscard]] SearchForm& form() const { return *form_; }

    virtual void submit() = 0;
    virtual void goBack() = 0;
    [[nodiscard]] virtual std::shared_ptr<DisplayObject> createCell(const SearchResultItem& hit) = 0;

    virtual void layOutScreen();

private:
    void showHits(const SimpleCollection<SearchResultItem>& hits);

    double formShare_ = 0;
    std::shared_ptr<SearchForm> form_;
    std::shared_ptr<HitList> hits_ = std::make_shared<HitList>();
    std::shared_ptr<BottomBar> bar_;
};

}  // namespace oblanto
