#pragma once

#include <memory>
#include <optional>

#include "foundation/interfaces/i_initializable.h"
#include "platform/injection/injector.h"
#include "screens/view/search/search_screen.h"
#include "screens/viewmodel/i_reader_view_model.h"

namespace oblanto {

/// The search inside the open issue. It covers the reader, and a tap on a hit closes it and turns to that
/// page.
class PublicationSearchViewXovel : public SearchScreen,
                                   public IInitializable<std::shared_ptr<Bundle>, MoveToInvocation> {
public:
    PublicationSearchViewXovel(std::shared_ptr<IPublicationSearchViewModel> viewModel, Injector& injector);

    void initialize(const std::shared_ptr<Bundle>& bundle, const MoveToInvocation& moveTo) override;
    void dispose() override;

private:
    void submit() override;
    void goBack() override;
    [[nodiscard]] std::shared_ptr<DisplayObject> createCell(const SearchResultItem& hit) override;

    std::shared_ptr<IPublicationSearchViewModel> viewModel_;
    Injector& injector_;
    std::optional<MoveToInvocation> moveTo_;
};

}  // namespace oblanto
