/*
 * Keeps the typed user name and password in one User value. The setters only store, and nothing
 * leaves the object until validate dispatches that value through the shared signal.
 */
#pragma once

#include <memory>

#include "core/signals/log_in_signal.h"
#include "screens/viewmodel/view_model_base.h"

namespace oblanto {

/// What the user has typed on the login screen.
class ILogInViewModel : public virtual IViewModel {
public:
    [[nodiscard]] virtual const QString& userName() const = 0;
    virtual void setUserName(const QString& userName) = 0;
    [[nodiscard]] virtual const QString& password() const = 0;
    virtual void setPassword(const QString& password) = 0;

    /// Asks to be logged in with them.
    virtual void validate() = 0;
};

class LogInViewModel : public ViewModelBase, public ILogInViewModel {
public:
    LogInViewModel(Injector& injector, std::shared_ptr<LogInSignal> logInSignal)
        : ViewModelBase(injector), logInSignal_(std::move(logInSignal)) {}

    // Both getters return references into user_, so they show later changes and must not be kept
    // beyond the view model's life.
    [[nodiscard]] const QString& userName() const override { return user_.userName; }
    void setUserName(const QString& userName) override { user_.userName = userName; }
    [[nodiscard]] const QString& password() const override { return user_.password; }
    void setPassword(const QString& password) override { user_.password = password; }

    // Sends name and password together, exactly as last set and with empty ones included.
    void validate() override { logInSignal_->dispatch(user_); }

private:
    std::shared_ptr<LogInSignal> logInSignal_;
    User user_;
};

}  // namespace oblanto
