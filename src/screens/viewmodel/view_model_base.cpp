/*
 * Forwards navigation to signals and keeps at most one busy dialog per view model. Derived classes
 * open it before they start work and close it through closeBusy or showNotice.
 */
#include "screens/viewmodel/view_model_base.h"

#include "core/app/resources.h"

namespace oblanto {

ViewModelBase::ViewModelBase(Injector& injector)
    : requestSignal_(injector.get<RequestSignal>()),
      retraceSignal_(injector.get<RetraceSignal>()),
      modalResolver_(injector.get<IModalResolver>()) {}

ViewModelBase::~ViewModelBase() {
    // Keeps a dialog from outlasting the view model that opened it.
    closeBusy();
}

void ViewModelBase::request(const QString& path, const std::vector<ViewArguments>& args) {
    requestSignal_->dispatch({path, args});
}

void ViewModelBase::retrace() {
    retraceSignal_->dispatch();
}

void ViewModelBase::openBusy() {
    // A second call while the dialog is open does nothing, so calls aren't counted and one
    // closeBusy is enough.
    if (!busy_) {
        busy_ = requestBusy();
    }
}

void ViewModelBase::closeBusy() {
    // busy_ is cleared before notify, so a closeBusy called during it finds null and doesn't
    // notify twice.
    if (const DialogHandle busy = std::exchange(busy_, nullptr)) {
        busy->notify();
    }
}

DialogHandle ViewModelBase::showNotice(DictionaryKey message) {
    closeBusy();
    return requestNotice(ModalArgs(messageFor(message)));
}

}  // namespace oblanto
