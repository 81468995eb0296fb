#include "core/modal/observable_proxy.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace oblanto {

void ObservableProxy::add(std::shared_ptr<IObserver<ModalResponse>> observer) {
    if (std::ranges::find(observers_, observer) == observers_.end()) {
        observers_.push_back(std::move(observer));
    }
}

void ObservableProxy::remove(const std::shared_ptr<IObserver<ModalResponse>>& observer) {
    std::erase(observers_, observer);
}

void ObservableProxy::notify() {
    const DialogHandle self = sharedOf(this);
    // Requesters keep their handles for long; only the answer is needed of a closed view.
    const std::shared_ptr<IModal> view = std::exchange(source_, nullptr);
    if (view) {
        response_ = view->response();
    }
    // A copy, since an observer may add and remove others.
    for (const auto& observer : std::vector(observers_)) {
        if (std::erase(observers_, observer) > 0) {
            // An observer that throws must not leave the dialog up for good.
            guarded([&] { observer->update(response_); });
        }
    }
    complete_ = true;
    if (const auto subject = subject_.lock()) {
        subject->notify(self);
    }
}

}  // namespace oblanto
