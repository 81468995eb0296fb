/*
 * Takes a login from the stored device key or the typed credentials to a screen. `execute` makes
 * sure that the key has been looked for, `chooseLogIn` picks the route, and the service's answer
 * ends in `onVerdict` or `onFailure`. The shared DeviceToken carries the key and the authorisation
 * between these steps and to other commands.
 */
#include "core/controller/login/log_in_command.h"

#include "core/app/resources.h"
#include "core/modal/observer.h"
#include "core/navigation/segments.h"
#include "core/net/network_state.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/crypto_utils.h"

namespace oblanto {

LogInCommand::LogInCommand(User user, std::shared_ptr<IDeviceRepository> repository,
                           std::shared_ptr<DeviceToken> token, std::shared_ptr<ILogInService> service,
                           std::shared_ptr<IModalResolver> modalResolver,
                           std::shared_ptr<IViewResolver> viewResolver)
    : user_(std::move(user)),
      repository_(std::move(repository)),
      token_(std::move(token)),
      service_(std::move(service)),
      modalResolver_(std::move(modalResolver)),
      viewResolver_(std::move(viewResolver)) {}

void LogInCommand::execute() {
    repository_->read();
    // Authorisation has to be earned anew by each login. Offline, a registered device reaches the
    // start screen with this still false, so no analytics are sent.
    token_->authorized = false;
    if (token_->deviceKey.isEmpty()) {
        // The keyring may have been locked when the run read it. A login without the key would register the
        // device anew, and the key that is lost would hold its place in the subscriber's quota for good.
        repository_->readAgain().fullfills(keepAlive([this] { chooseLogIn(); }));
    } else {
        chooseLogIn();
    }
}

void LogInCommand::chooseLogIn() {
    const bool registered = !token_->deviceKey.isEmpty();

    if (NetworkState::current().offline()) {
        if (registered) {
            viewResolver_->request(segments::kStart);
        } else {
            refuse(DictionaryKeys::loginAborted);
        }
    } else if (registered) {
        // The key in the token identifies the device, so typed credentials are left out even if
        // there are some.
        logIn(User::createEmpty());
    } else if (user_.hasCredentials()) {
        logIn(user_);
    } else {
        showLogin();
    }
}

void LogInCommand::logIn(const User& user) {
    // The busy dialog is filed under this command; both outcomes call `notifyFor` first, so that
    // it is gone before a notice or a screen is requested.
    dialogs_.add(this, modalResolver_->requestBusy());
    service_->logIn(*token_, user)
        .fullfills(keepAlive([this](const std::optional<LogInResult>& result) { onVerdict(result); }))
        .fails(keepAlive([this](const Fault& fault) { onFailure(fault); }));
}

void LogInCommand::onVerdict(const std::optional<LogInResult>& result) {
    dialogs_.notifyFor(this);
    // An answer without a result becomes an empty verdict and is handled like an unknown status.
    const QString verdict = result ? result->response : QString();

    if (verdict == DeviceStatus::VALID) {
        token_->authorized = true;
        // A new device whose key is blank is not registered, but falls through to the unknown
        // response: storing such a key would leave the device without a usable one.
        admit();
    } else if (verdict == DeviceStatus::NEW_DEVICE && !result->deviceKey.trimmed().isEmpty()) {
        registerDevice(result->deviceKey);
        admit();
    } else if (verdict == DeviceStatus::UNKNOWN_DEVICE) {
        // The service doesn't know the stored key. Once it is removed, the next login can use
        // typed credentials instead of failing on the same key.
        repository_->remove();
        showLogin();
    } else if (verdict == DeviceStatus::INVALID_CREDENTIALS) {
        showNotice(DictionaryKeys::loginInvalidCredentials);
    } else if (verdict == DeviceStatus::DEVICE_QUOTA_EXCEEDED) {
        refuse(DictionaryKeys::loginDeviceQuotaExceeded);
    } else {
        Logger::log(this, "Unknown device status: " + verdict, Logger::levels.warning);
        refuse(DictionaryKeys::loginUnknownResponse);
    }
}

void LogInCommand::onFailure(const Fault& fault) {
    dialogs_.notifyFor(this);
    const auto* failure = fault.find<FailedInvocationResult>();
    // A fault that carries no invocation result counts as a general error, not as a timeout.
    const bool timedOut = failure && failure->status == InvocationStatus::TIMEOUT;
    refuse(timedOut ? DictionaryKeys::invocationTimeout : DictionaryKeys::invocationError);
}

void LogInCommand::registerDevice(const QString& deviceKey) {
    // `save` takes no arguments, so the token has to be complete before it is called.
    token_->deviceKey = deviceKey;
    token_->anonymousUuid = CryptoUtils::getAnonymousUuid();
    token_->authorized = true;
    repository_->save();
}

void LogInCommand::admit() {
    viewResolver_->request(user_.returnPath.isEmpty() ? segments::kStart : user_.returnPath);
}

// Puts the login screen behind the notice at once, whereas `showNotice` alone leaves the present
// screen until the notice is dismissed.
void LogInCommand::refuse(DictionaryKey notice) {
    showNotice(notice);
    showLogin();
}

void LogInCommand::showNotice(DictionaryKey notice) {
    // The answer comes after `execute` has returned, so `keepAlive` has to hold on to the command
    // until then.
    modalResolver_->requestNotice(ModalArgs(messageFor(notice)))->add(Observer::of(keepAlive([this] {
        showLogin();
    })));
}

void LogInCommand::showLogin() {
    viewResolver_->request(segments::kLogin);
}

}  // namespace oblanto
