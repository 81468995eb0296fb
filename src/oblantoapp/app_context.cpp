/*
 * Tells the injector which class stands behind each view model interface and then brings in the
 * application mediator. The AppContext constructor calls startup, so the mappings are complete
 * once the context exists.
 */
#include "oblantoapp/app_context.h"

#include "core/app/core_mappings.h"
#include "oblantoapp/application_mediator.h"
#include "screens/viewmodel/help_view_model.h"
#include "screens/viewmodel/inventory_view_model.h"
#include "screens/viewmodel/log_in_view_model.h"
#include "screens/viewmodel/news_item_view_model.h"
#include "screens/viewmodel/news_view_model.h"
#include "screens/viewmodel/publication_search_view_model.h"
#include "screens/viewmodel/reader_view_model.h"
#include "screens/viewmodel/search_view_model.h"
#include "screens/viewmodel/start_view_model.h"
#include "screens/viewmodel/thumb_navigation_view_model.h"

namespace oblanto {
namespace {

void mapViewModels(Injector& injector) {
    injector.mapClass<ILogInViewModel, LogInViewModel>();
    injector.mapClass<ISearchViewModel, SearchViewModel>();
    injector.mapClass<IPublicationSearchViewModel, PublicationSearchViewModel>();
    injector.mapClass<IStartViewModel, StartViewModel>();
    injector.mapClass<IInventoryViewModel, InventoryViewModel>();
    injector.mapClass<INewsViewModel, NewsViewModel>();
    injector.mapClass<INewsItemViewModel, NewsItemViewModel>();
    injector.mapClass<IHelpViewModel, HelpViewModel>();
    injector.mapClass<IReaderViewModel, ReaderViewModel>();
    // This one has no interface and is requested by its own class.
    injector.mapClass<ThumbNavigationViewModel>();
}

}  // namespace

void AppContext::startup() {
    mapCore(*this);
    mapViewModels(injector());
    // The view is mapped by reference, not owned: it must outlive the context. App meets this by
    // owning the context itself.
    injector().mapReference(contextView_);
    // The mediator comes last because its constructor takes resolvers and signals, which have to
    // be mapped by then.
    mapMediator<ApplicationMediator>();
}

}  // namespace oblanto
