#pragma once

#include <memory>
#include <vector>

#include "core/modal/i_modal.h"
#include "foundation/interfaces/i_notifyable.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// The handle of one dialog. Its observers run while the dialog is still up, so a dialog that one of them
/// requests follows without a gap.
class ObservableProxy : public Owner, public IObservable<ModalResponse> {
public:
    ObservableProxy(std::shared_ptr<IModal> source, std::weak_ptr<INotifyable<DialogHandle>> subject)
        : source_(std::move(source)), subject_(std::move(subject)) {}

    [[nodiscard]] bool complete() const override { return complete_; }
    void add(std::shared_ptr<IObserver<ModalResponse>> observer) override;
    void remove(const std::shared_ptr<IObserver<ModalResponse>>& observer) override;
    void notify() override;

private:
    std::vector<std::shared_ptr<IObserver<ModalResponse>>> observers_;
    std::shared_ptr<IModal> source_;
    std::weak_ptr<INotifyable<DialogHandle>> subject_;
    ModalResponse response_;
    bool complete_ = false;
};

}  // namespace oblanto
