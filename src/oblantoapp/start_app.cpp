#include "oblantoapp/start_app.h"

#include "core/app/app_config.h"
#include "oblantoapp/app.h"
#include "platform/display/stage.h"

namespace oblanto {

void startApp() {
    // A malformed configuration stops the app here, before anything has been started.
    static_cast<void>(AppConfig::current());
    Stage::current().addChild(std::make_shared<App>());
}

}  // namespace oblanto
