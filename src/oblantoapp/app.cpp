/*
 * Builds the root view and starts the app from its constructor. Logging and the error listener
 * come first, then the shared services and the layers, and the context last, since creating it
 * runs the startup that uses them. Runtime signals are bound to lifetime_ and drive the layout,
 * the network check and background execution.
 */
#include "oblantoapp/app.h"

#include "core/app/resources.h"
#include "core/localization/app_dictionary.h"
#include "core/net/network_state.h"
#include "core/signals/analytics_signal.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/platform.h"
#include "foundation/utils/units.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "toolkit/graphics/graphics.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {

App::App() {
    Runtime& runtime = Runtime::current();
    Logger::log(this, "deviceinfo:" + runtime.device().summary(), Logger::levels.system);
    runtime.uncaughtError().add(lifetime_, [this](const Error& error) {
        Logger::log(this, "Uncaught error thrown: " + error.toString(), Logger::levels.warning);
    });

    Stage& stage = Stage::current();
    // Percentages resolved without a context of their own throw until this is set.
    Units::setDefaultContext(&stage);
    Resources::setGraphics(std::make_shared<Graphics>(stage));
    Resources::setDictionary(std::make_shared<AppDictionary>());
    stage.setQuality(StageQuality::Medium);

    // The background goes in first and the dialogs' layer last, which keeps dialogs above the
    // screens.
    background_ = addChild(std::make_shared<SymbolSprite>(symbols::AppBackgroundGraphic));
    addChild(itemContainer_);
    addChild(modalContainer_);
    stage.resize().add(lifetime_, [this] { fillStage(); });
    // The listener handles later changes of size; the first fill has to be done by hand.
    fillStage();

    listenToRuntime();
    context_ = std::make_unique<AppContext>(*this);
}

App::~App() {
    // A screen closes its busy dialog as it goes, and that needs the layers.
    itemContainer_->removeChildren();
    // The context holds a reference to this view, so it is released while the view and its layers
    // still exist.
    context_.reset();
}

void App::listenToRuntime() {
    Runtime& runtime = Runtime::current();
    runtime.networkChange().add(lifetime_, [] { NetworkState::current().start(); });
    runtime.deactivate().add(lifetime_, [] { Runtime::current().setExecuteInBackground(true); });
    runtime.activate().add(lifetime_, [this] {
        Runtime::current().setExecuteInBackground(false);
        context_->injector().get<AnalyticsSignal>()->dispatch(
            AnalyticsAppActivationData(Platform::getNormalizedPlatformName()));
    });
}

void App::fillStage() {
    background_->setWidth(Stage::current().width());
    background_->setHeight(Stage::current().height());
}

}  // namespace oblanto
