#pragma once

#include <memory>

#include "core/localization/dictionary_keys.h"
#include "core/modal/i_modal_resolver.h"
#include "core/signals/navigation_signals.h"
#include "core/viewmodel/i_view_model.h"
#include "platform/injection/injector.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// The base of the screens' view models: navigation goes out as signals, dialogs come from the modal service.
class ViewModelBase : public Owner, public virtual IViewModel {
public:
    /// Takes its three collaborators from the injector, which spares every view model from passing them on.
    explicit ViewModelBase(Injector& injector);
    ~ViewModelBase() override;

    using IViewModel::request;
    void request(const QString& path, const std::vector<ViewArguments>& args) override;
    void retrace() override;
    void onViewRemoved() override {}

    DialogHandle requestNotice(const ModalArgs& args) override { return modalResolver_->requestNotice(args); }
    DialogHandle requestConfirm(const ModalArgs& args) override {
        return modalResolver_->requestConfirm(args);
    }
    DialogHandle requestChoice(const ModalArgs& args) override { return modalResolver_->requestChoice(args); }
    [[nodiscard]] DialogHandle requestBusy() override { return modalResolver_->requestBusy(); }

protected:
    /// Opens the view model's busy dialog, unless it is open. It closes with the view model at the latest.
    void openBusy();
    void closeBusy();

    /// Closes the busy dialog and shows a message.
    DialogHandle showNotice(DictionaryKey message);

private:
    std::shared_ptr<RequestSignal> requestSignal_;
    std::shared_ptr<RetraceSignal> retraceSignal_;
    std::shared_ptr<IModalResolver> modalResolver_;
    DialogHandle busy_;
};

}  // namespace oblanto
