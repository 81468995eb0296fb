/*
 * Fills the two tables from which the core is put together: the injector's, which pairs interfaces
 * with classes, and the signal context's, which pairs signals with commands. When a signal is
 * dispatched, its command is built from the signal's arguments and from objects that the injector
 * supplies. A new command therefore needs an entry here, and so does each new type that its
 * constructor asks the injector for.
 */
#include "core/app/core_mappings.h"

#include "core/controller/analytics/google_analytics_command.h"
#include "core/controller/inventory/initialize_top_ten_command.h"
#include "core/controller/inventory/load_inventory_command.h"
#include "core/controller/inventory/setup_database_command.h"
#include "core/controller/inventory/sync_inventory_command.h"
#include "core/controller/login/log_in_command.h"
#include "core/controller/navigation/navigation_commands.h"
#include "core/controller/news/update_news_command.h"
#include "core/controller/publication/delete_bundles_command.h"
#include "core/controller/publication/download_bundle_command.h"
#include "core/controller/publication/request_publication_command.h"
#include "core/controller/search/publication_search_command.h"
#include "core/controller/search/search_command.h"
#include "core/modal/modal_resolver.h"
#include "core/navigation/view_resolver.h"
#include "core/repository/bundle/bundle_repository.h"
#include "core/repository/device/device_repository.h"
#include "core/repository/inventory/inventory_repository.h"
#include "core/service/analytics/google_analytics_data_parser.h"
#include "core/service/analytics/google_analytics_service.h"
#include "core/service/cover/thumbnail_service.h"
#include "core/service/download/bundle_download_service.h"
#include "core/service/login/log_in_service.h"
#include "core/service/news/news_service.h"
#include "core/service/search/local_search_services.h"
#include "core/service/search/search_service.h"
#include "core/service/sync/inventory_service.h"
#include "core/service/sync/inventory_service_parser.h"
#include "core/signals/analytics_signal.h"
#include "core/signals/inventory_signals.h"
#include "core/signals/log_in_signal.h"
#include "core/signals/navigation_signals.h"
#include "core/signals/publication_signals.h"
#include "core/signals/search_signals.h"
#include "core/signals/setup_database_signal.h"
#include "core/signals/update_news_signal.h"

namespace oblanto {
namespace {

// One instance each, shared by all who ask. Whatever holds state that several commands must see
// belongs here.
void mapSingletons(Injector& injector) {
    injector.mapSingleton<IViewResolver, ViewResolver>();
    injector.mapSingleton<IModalResolver, ModalResolver>();
    // Has to be shared: LogInCommand writes the authorisation and the anonymous UUID into it, and
    // GoogleAnalyticsCommand reads both from it before it tracks anything.
    injector.mapSingleton<DeviceToken>();
    injector.mapSingleton<IDeviceRepository, DeviceRepository>();
    injector.mapSingleton<IAnalyticsService, GoogleAnalyticsService>();
    injector.mapSingleton<IGoogleAnalyticsDataParser, GoogleAnalyticsDataParser>();
    // SetupDatabaseCommand relies on its statements being queued ahead of everyone else's. That
    // holds only while all of them go through this one runner.
    injector.mapSingleton<SQLRunner>();
    injector.mapSingleton<IInventoryRepository, InventoryRepository>();
    injector.mapSingleton<IBundleRepository, BundleRepository>();
    injector.mapSingleton<InventoryLocks>();
}

// A new instance for each request, so nothing kept in one of these objects reaches another
// command.
void mapServices(Injector& injector) {
    injector.mapClass<ILogInParser, LogInParser>();
    injector.mapClass<ILogInService, LogInService>();
    injector.mapClass<INewsService, NewsService>();
    injector.mapClass<IInventoryService, InventoryService>();
    injector.mapClass<IInventoryServiceParser, InventoryServiceParser>();
    // The commands call `sync` and afterwards ask the same object `hasChanges`. With a shared
    // instance, the answer could be about a synchronisation that another command had started.
    injector.mapClass<InventorySynchronizer>();
    injector.mapClass<ISearchService, SearchService>();
    injector.mapClass<ILocalSearchService, LocalSearchService>();
    injector.mapClass<IPublicationSearchService, PublicationSearchService>();
    injector.mapClass<IThumbnailService, ThumbnailService>();
    injector.mapClass<IBundleDownloadService, BundleDownloadService>();
}

// A command is made for a single dispatch. Those that wait for a promise or a dialog derive from
// Owner and wrap their callbacks in `keepAlive`; a new command that waits has to do the same.
void mapCommands(SignalContext& context) {
    context.mapCommand<RequestSignal, RequestCommand>();
    context.mapCommand<RetraceSignal, RetraceCommand>();
    context.mapCommand<LogInSignal, LogInCommand>();
    context.mapCommand<AnalyticsSignal, GoogleAnalyticsCommand>();
    context.mapCommand<UpdateNewsSignal, UpdateNewsCommand>();
    context.mapCommand<SetupDatabaseSignal, SetupDatabaseCommand>();
    context.mapCommand<InitializeTopTenSignal, InitializeTopTenCommand>();
    context.mapCommand<LoadInventorySignal, LoadInventoryCommand>();
    // Unlike the command above, this one reads no list: it synchronises and reports the outcome.
    context.mapCommand<SyncInventorySignal, SyncInventoryCommand>();
    context.mapCommand<SearchSignal, SearchCommand>();
    context.mapCommand<PublicationSearchSignal, PublicationSearchCommand>();
    context.mapCommand<RequestPublicationSignal, RequestPublicationCommand>();
    context.mapCommand<DownloadBundleSignal, DownloadBundleCommand>();
    context.mapCommand<DeleteBundlesSignal, DeleteBundlesCommand>();
}

}  // namespace

// Commands get their collaborators from the injector of the context they are mapped in, so all
// three tables are filled on the same context.
void mapCore(SignalContext& context) {
    mapSingletons(context.injector());
    mapServices(context.injector());
    mapCommands(context);
}

}  // namespace oblanto
