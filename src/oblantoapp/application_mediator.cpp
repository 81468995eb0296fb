/*
 * Takes the app from its mappings to the first screen and the first login. On registration it sets
 * up the database, tells the resolvers which class shows each dialog and segment, requests the
 * initial screen and starts watching the network. From then on, network updates decide when a
 * login with an empty user is dispatched.
 */
#include "oblantoapp/application_mediator.h"

#include "core/navigation/segments.h"
#include "core/net/network_state.h"
#include "screens/view/archive/inventory_view_xovel.h"
#include "screens/view/dialogs/busy_view_xovel.h"
#include "screens/view/dialogs/confirm_view_xovel.h"
#include "screens/view/dialogs/download_view_xovel.h"
#include "screens/view/dialogs/modal_overlay_xovel.h"
#include "screens/view/dialogs/notice_view_xovel.h"
#include "screens/view/info/info_view_xovel.h"
#include "screens/view/launch/initial_view_xovel.h"
#include "screens/view/login/log_in_view_xovel.h"
#include "screens/view/news/news_article_view.h"
#include "screens/view/news/news_view_xovel.h"
#include "screens/view/reader/reader_view_xovel.h"
#include "screens/view/reader/thumb_navigation_view_xovel.h"
#include "screens/view/search/publication_search_view_xovel.h"
#include "screens/view/search/search_view_xovel.h"
#include "screens/view/start/start_view_xovel.h"

namespace oblanto {

ApplicationMediator::ApplicationMediator(std::shared_ptr<IViewResolver> viewResolver,
                                         std::shared_ptr<IModalResolver> modalResolver,
                                         std::shared_ptr<SetupDatabaseSignal> setupDatabaseSignal,
                                         std::shared_ptr<LogInSignal> loginSignal)
    : viewResolver_(std::move(viewResolver)),
      modalResolver_(std::move(modalResolver)),
      setupDatabaseSignal_(std::move(setupDatabaseSignal)),
      loginSignal_(std::move(loginSignal)) {}

void ApplicationMediator::onRegister() {
    setupDatabaseSignal_->dispatch();
    mapDialogs();
    mapScreens();
    // The request comes after mapScreens because the resolver needs a mapping for the segment it
    // is asked to show.
    viewResolver_->request(segments::kInitial);

    NetworkState& network = NetworkState::current();
    // Subscribing before start() ensures that the first status update, which triggers the initial
    // login, isn't missed.
    network.statusUpdated().add(lifetime_,
                                [this](const NetworkStatusUpdate& update) { onNetworkStatus(update); });
    network.start();
}

void ApplicationMediator::mapDialogs() {
    modalResolver_->mapBusyClass<BusyViewXovel>();
    modalResolver_->mapNoticeClass<NoticeViewXovel>();
    modalResolver_->mapConfirmClass<ConfirmViewXovel>();
    modalResolver_->mapOverlayClass<ModalOverlayXovel>();
    modalResolver_->mapDownloadClass<DownloadViewXovel>();
}

// A segment is tied to its view here, so a new screen needs a line of its own before it can be
// requested. Extra arguments go along as ViewArguments: the initial view gets the modal resolver,
// and the article view an empty NewsItem as its default.
void ApplicationMediator::mapScreens() {
    viewResolver_->addMapping<InitialViewXovel>(segments::kInitial, ViewArguments::of(modalResolver_));
    viewResolver_->addMapping<LogInViewXovel>(segments::kLogin);
    viewResolver_->addMapping<SearchViewXovel>(segments::kSearch);
    viewResolver_->addMapping<PublicationSearchViewXovel>(segments::kPublicationSearch);
    viewResolver_->addMapping<StartViewXovel>(segments::kStart);
    viewResolver_->addMapping<InventoryViewXovel>(segments::kInventory);
    viewResolver_->addMapping<NewsViewXovel>(segments::kNews);
    viewResolver_->addMapping<NewsArticleView>(segments::kNewsDetails, ViewArguments::of(NewsItem()));
    viewResolver_->addMapping<InfoViewXovel>(segments::kInfo);
    viewResolver_->addMapping<ReaderViewXovel>(segments::kReader);
    viewResolver_->addMapping<ThumbNavigationViewXovel>(segments::kThumbNavigation);
}

void ApplicationMediator::onNetworkStatus(const NetworkStatusUpdate& update) {
    // The exchange lets the first update through whatever it reports, even offline, and clears the
    // flag in the same step. If that update is offline, only this branch runs, so there is one
    // login, for the start segment, and not two.
    if (std::exchange(initialLogin_, false)) {
        loginSignal_->dispatch(User::createEmpty(segments::kStart));
    } else if (update.wentOffline()) {
        // Later updates matter only when the connection was lost. The path is read at that moment,
        // so the login carries the screen then showing and not the start segment; an update that
        // reports anything else dispatches nothing.
        loginSignal_->dispatch(User::createEmpty(viewResolver_->currentState().path()));
    }
}

}  // namespace oblanto
