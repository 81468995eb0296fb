#pragma once

#include <memory>

#include "core/localization/dictionary_keys.h"
#include "core/modal/i_modal_resolver.h"
#include "core/modal/observable_map.h"
#include "core/navigation/i_view_resolver.h"
#include "core/repository/device/i_device_repository.h"
#include "core/service/login/i_log_in_service.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Decides whether the subscriber may use the app, and goes on to the user's return path or to the login
/// screen. A stored device key comes before typed credentials, and is enough while offline. Without one, a
/// keyring that could not be read is asked again first.
class LogInCommand : public Owner {
public:
    LogInCommand(User user, std::shared_ptr<IDeviceRepository> repository, std::shared_ptr<DeviceToken> token,
                 std::shared_ptr<ILogInService> service, std::shared_ptr<IModalResolver> modalResolver,
                 std::shared_ptr<IViewResolver> viewResolver);

    void execute();

private:
    void chooseLogIn();
    void logIn(const User& user);
    void onVerdict(const std::optional<LogInResult>& result);
    void onFailure(const Fault& fault);
    void registerDevice(const QString& deviceKey);
    void admit();
    void refuse(DictionaryKey notice);
    void showNotice(DictionaryKey notice);
    void showLogin();

    User user_;
    std::shared_ptr<IDeviceRepository> repository_;
    std::shared_ptr<DeviceToken> token_;
    std::shared_ptr<ILogInService> service_;
    std::shared_ptr<IModalResolver> modalResolver_;
    std::shared_ptr<IViewResolver> viewResolver_;
    ObservableMap dialogs_;
};

}  // namespace oblanto
