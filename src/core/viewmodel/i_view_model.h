#pragma once

#include <vector>

#include "core/modal/modal_args.h"
#include "core/modal/modal_response.h"
#include "core/navigation/view_request.h"

namespace oblanto {

/// What every screen's view model offers: the ways to another screen, and to the dialogs. The view-model
/// interfaces derive from it virtually, so that one base class can implement it for all of them.
class IViewModel {
public:
    virtual ~IViewModel() = default;

    /// See ViewRequest for the arguments.
    virtual void request(const QString& path, const std::vector<ViewArguments>& args) = 0;
    void request(const QString& path) { request(path, {}); }
    virtual void retrace() = 0;
    virtual void onViewRemoved() = 0;

    virtual DialogHandle requestNotice(const ModalArgs& args) = 0;
    virtual DialogHandle requestConfirm(const ModalArgs& args) = 0;
    virtual DialogHandle requestChoice(const ModalArgs& args) = 0;
    [[nodiscard]] virtual DialogHandle requestBusy() = 0;
};

}  // namespace oblanto
