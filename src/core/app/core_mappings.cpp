#include "core/app/core_mappings.h"

#include "core/controller/analytics/google_analytics_command.h"
#include "core/controller/login/log_in_command.h"
#include "core/controller/navigation/navigation_commands.h"
#include "core/modal/modal_resolver.h"
#include "core/navigation/view_resolver.h"
#include "core/repository/device/device_repository.h"
#include "core/service/analytics/google_analytics_data_parser.h"
#include "core/service/analytics/google_analytics_service.h"
#include "core/service/login/log_in_service.h"
#include "core/signals/analytics_signal.h"
#include "core/signals/log_in_signal.h"
#include "core/signals/navigation_signals.h"

namespace oblanto {
namespace {

void mapSingletons(Injector& injector) {
    injector.mapSingleton<IViewResolver, ViewResolver>();
    injector.mapSingleton<IModalResolver, ModalResolver>();
    injector.mapSingleton<DeviceToken>();
    injector.mapSingleton<IDeviceRepository, DeviceRepository>();
    injector.mapSingleton<IAnalyticsService, GoogleAnalyticsService>();
    injector.mapSingleton<IGoogleAnalyticsDataParser, GoogleAnalyticsDataParser>();
}

void mapServices(Injector& injector) {
    injector.mapClass<ILogInParser, LogInParser>();
    injector.mapClass<ILogInService, LogInService>();
}

void mapCommands(SignalContext& context) {
    context.mapCommand<RequestSignal, RequestCommand>();
    context.mapCommand<RetraceSignal, RetraceCommand>();
    context.mapCommand<LogInSignal, LogInCommand>();
    context.mapCommand<AnalyticsSignal, GoogleAnalyticsCommand>();
}

}  // namespace

void mapCore(SignalContext& context) {
    mapSingletons(context.injector());
    mapServices(context.injector());
    mapCommands(context);
}

}  // namespace oblanto
