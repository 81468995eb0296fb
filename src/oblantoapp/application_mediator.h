#pragma once

#include <memory>

#include "core/modal/i_modal_resolver.h"
#include "core/navigation/i_view_resolver.h"
#include "core/net/network_status.h"
#include "core/signals/log_in_signal.h"
#include "core/signals/setup_database_signal.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Starts the app, and turns the network's reports into logins: the first report, and every loss of the
/// network after it.
class ApplicationMediator : public Owner {
public:
    ApplicationMediator(std::shared_ptr<IViewResolver> viewResolver,
                        std::shared_ptr<IModalResolver> modalResolver,
                        std::shared_ptr<SetupDatabaseSignal> setupDatabaseSignal,
                        std::shared_ptr<LogInSignal> loginSignal);

    void onRegister();

private:
    void mapDialogs();
    void mapScreens();
    void onNetworkStatus(const NetworkStatusUpdate& update);

    std::shared_ptr<IViewResolver> viewResolver_;
    std::shared_ptr<IModalResolver> modalResolver_;
    std::shared_ptr<SetupDatabaseSignal> setupDatabaseSignal_;
    std::shared_ptr<LogInSignal> loginSignal_;
    bool initialLogin_ = true;
};

}  // namespace oblanto
